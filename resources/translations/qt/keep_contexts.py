#!/usr/bin/env python3
"""Keeps, of a Qt translation (.ts), the contexts this program shows: its dialogs, context
menus, file dialog, key names and file errors. A smaller file is a smaller start-up."""
import re
import sys

KEPT = {
    "CloseButton", "QAbstractSpinBox", "QApplication", "QComboBox", "QCommandLineParser",
    "QCoreApplication", "QDialog", "QDialogButtonBox", "QFile", "QFileDevice", "QFileDialog",
    "QFileSystemModel", "QGuiApplication", "QIODevice", "QInputDialog", "QLineEdit",
    "QMessageBox", "QPlatformTheme", "QSaveFile", "QScrollBar", "QShortcut", "QSystemError",
    "QUnicodeControlCharacterMenu", "QWhatsThisAction", "QWidgetTextControl", "QMenu",
    "QToolButton", "QWidget", "QGnomeTheme", "QGtk3Theme", "QXdgDesktopPortalFileDialog",
}

source, target = sys.argv[1], sys.argv[2]
text = open(source, encoding="utf-8").read()
head, _, rest = text.partition("<context>")
contexts = re.findall(r"<context>.*?</context>", "<context>" + rest, flags=re.S)
kept = [c for c in contexts if re.search(r"<name>([^<]*)</name>", c).group(1) in KEPT]
with open(target, "w", encoding="utf-8") as out:
    out.write(head + "\n".join(kept) + "\n</TS>\n")
