#!/usr/bin/python3
# Reads a text from standard input (UTF-8 bytes, exactly as the server's file holds them)
# with PyYAML's pure-Python SafeLoader and prints one JSON line: whether it loads, where
# it stops (1-based line and column, as the server's log shows it) and how many top-level
# keys it ends up with. Exit code 3 when PyYAML is missing.
import json
import sys

try:
    import yaml
except ImportError:
    sys.exit(3)


def place_of(text, position):
    """Line and column (0-based) of a character index, counted as the reader counts."""
    line = column = 0
    for index, character in enumerate(text[:position]):
        if character in '\n\x85\u2028\u2029' or (
                character == '\r' and text[index + 1:index + 2] != '\n'):
            line += 1
            column = 0
        elif character != '\ufeff':
            column += 1
    return line, column


data = sys.stdin.buffer.read()
result = {"loads": False, "line": None, "column": None, "count": 0}
try:
    document = yaml.load(data, Loader=yaml.SafeLoader)
    result["loads"] = True
    result["count"] = len(document) if isinstance(document, dict) else 0
except yaml.MarkedYAMLError as error:
    if error.problem_mark is not None:
        result["line"] = error.problem_mark.line + 1
        result["column"] = error.problem_mark.column + 1
except yaml.reader.ReaderError as error:
    line, column = place_of(data.decode('utf-8', 'replace'), error.position)
    result["line"] = line + 1
    result["column"] = column + 1
except Exception:  # a value the constructor cannot build (ValueError and the like): no place
    pass
print(json.dumps(result))
