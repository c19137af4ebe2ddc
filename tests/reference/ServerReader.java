// Reads item texts as the server does, with SnakeYAML and the server's loader options,
// and says for each what the server ends up with. Its argument names the way the server
// reads: "load" (Yaml.load, before 1.18.1) or "compose" (1.18.1 on: compose with comments,
// then the configuration's sections), and a second one its nesting limit (default 50). Many texts in one run: each arrives on
// standard input as a line holding its UTF-8 byte count, then those bytes; each verdict
// leaves as one JSON line on standard output:
//   {"outcome":"loads","count":N,"keys":[...],"items":[{"code":..,"display":..|null,
//    "lore":[..],"enchantments":[..],"unbreakable":bool},..]}
//   {"outcome":"refuses","line":L,"column":C,"message":".."}   (L, C 1-based; 0: no place)
//   {"outcome":"notMapping","message":".."}                    (the loader's own refusal)
// "keys" are the top-level keys the server's map holds, in its order, as strings; "items"
// are the top-level entries in the text's order (duplicates and aliases included, "<<"
// left out), each with its key as written and what its fields hold after merging.

import java.io.BufferedInputStream;
import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.PrintStream;
import java.io.Reader;
import java.io.StringReader;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Collections;
import java.util.IdentityHashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;

import org.yaml.snakeyaml.DumperOptions;
import org.yaml.snakeyaml.LoaderOptions;
import org.yaml.snakeyaml.Yaml;
import org.yaml.snakeyaml.constructor.SafeConstructor;
import org.yaml.snakeyaml.error.Mark;
import org.yaml.snakeyaml.error.MarkedYAMLException;
import org.yaml.snakeyaml.nodes.MappingNode;
import org.yaml.snakeyaml.nodes.Node;
import org.yaml.snakeyaml.nodes.NodeTuple;
import org.yaml.snakeyaml.nodes.ScalarNode;
import org.yaml.snakeyaml.nodes.SequenceNode;
import org.yaml.snakeyaml.nodes.Tag;
import org.yaml.snakeyaml.reader.ReaderException;
import org.yaml.snakeyaml.reader.StreamReader;
import org.yaml.snakeyaml.reader.UnicodeReader;
import org.yaml.snakeyaml.representer.Representer;
import org.yaml.snakeyaml.resolver.Resolver;

public final class ServerReader {

    // SafeConstructor as the server's loader has it; built from the composed node so that
    // the entries can be looked at after SnakeYAML merged and dropped repeated keys in place.
    private static final class Constructor extends SafeConstructor {
        Constructor(LoaderOptions options) {
            super(options);
        }

        Object construct(Node root) {
            return constructDocument(root);
        }

        // Builds a node the document's own construction left out (an earlier duplicate),
        // so that its merges are flattened too.
        void flatten(Node node) {
            constructObject(node);
        }

        // The configuration's own steps: merges of one mapping, and one value built.
        void flattenOne(MappingNode node) {
            flattenMapping(node);
        }

        Object build(Node node) {
            return constructObject(node);
        }
    }

    // A configuration section as the server's holds it: keys in the order first set, a
    // dot in a key naming a section inside a section, a null value removing the key.
    private static final class Section {
        final LinkedHashMap<String, Object> map = new LinkedHashMap<>();

        // The section a path's parts before its last lead to, made where missing; null when
        // one is missing and `make` is false.
        private Section walk(String path, boolean make) {
            Section section = this;
            int start = 0, dot;
            while ((dot = path.indexOf('.', start)) != -1) {
                String part = path.substring(start, dot);
                Object sub = section.map.get(part);
                if (!(sub instanceof Section)) {
                    if (!make)
                        return null;
                    Section made = new Section();
                    section.map.put(part, made);
                    sub = made;
                }
                section = (Section) sub;
                start = dot + 1;
            }
            return section;
        }

        private static String last(String path) {
            return path.substring(path.lastIndexOf('.') + 1);
        }

        Section createSection(String path) {
            if (path.isEmpty())
                throw new IllegalArgumentException("Cannot create section at empty path");
            Section made = new Section();
            walk(path, true).map.put(last(path), made);
            return made;
        }

        void set(String path, Object value) {
            Section section = walk(path, value != null);
            if (section == null)
                return;
            if (value == null)
                section.map.remove(last(path));
            else
                section.map.put(last(path), value);
        }
    }

    private static final Set<String> TRUE_WORDS = Set.of("yes", "true", "on");

    // The server's loader: SnakeYAML's defaults (duplicate keys allowed, the last winning;
    // collections nested at most 50 deep; no recursive keys) but for the limits on aliases
    // of collections and on the text's length in code points.
    private static LoaderOptions serverOptions() {
        LoaderOptions options = new LoaderOptions();
        options.setMaxAliasesForCollections(Integer.MAX_VALUE);
        options.setCodePointLimit(Integer.MAX_VALUE);
        options.setNestingDepthLimit(nestingLimit);
        return options;
    }

    private static boolean composePath = false;
    private static int nestingLimit = 50;

    private static String verdict(String text) {
        return composePath ? composedVerdict(text) : loadedVerdict(text);
    }

    // The configuration's reading from 1.18.1: the text as UTF-8 bytes through SnakeYAML's
    // UnicodeReader (one byte order mark dropped), composed with comments processed, a top
    // level that is not a mapping refused, then each mapping flattened and each key made a
    // string and each value built into sections.
    private static String composedVerdict(String text) {
        LoaderOptions options = serverOptions();
        options.setProcessComments(true);
        Constructor constructor = new Constructor(options);
        DumperOptions dumperOptions = new DumperOptions();
        Yaml yaml = new Yaml(constructor, new Representer(dumperOptions), dumperOptions, options, new Resolver());
        try {
            Node root;
            try (Reader reader = new UnicodeReader(new ByteArrayInputStream(text.getBytes(StandardCharsets.UTF_8)))) {
                root = yaml.compose(reader);
            }
            if (root == null)
                return "{\"outcome\":\"loads\",\"count\":0,\"keys\":[],\"items\":[]}";
            if (!(root instanceof MappingNode))
                return "{\"outcome\":\"notMapping\",\"message\":" + quote("Top level is not a Map.") + "}";
            List<NodeTuple> entries = new ArrayList<>(((MappingNode) root).getValue());
            Section top = new Section();
            fromNodeTree((MappingNode) root, top, constructor);
            Set<NodeTuple> built = Collections.newSetFromMap(new IdentityHashMap<>());
            built.addAll(((MappingNode) root).getValue());
            return loaded(top.map, entries, built, constructor);
        } catch (IOException | RuntimeException | StackOverflowError e) {
            return refusal(text, e);
        }
    }

    private static void fromNodeTree(MappingNode input, Section section, Constructor constructor) {
        constructor.flattenOne(input);
        for (NodeTuple tuple : input.getValue()) {
            String key = String.valueOf(constructor.build(tuple.getKeyNode()));
            Node value = tuple.getValueNode();
            if (value instanceof MappingNode && !hasSerializedTypeKey((MappingNode) value))
                fromNodeTree((MappingNode) value, section.createSection(key), constructor);
            else
                section.set(key, constructor.build(value));
        }
    }

    private static boolean hasSerializedTypeKey(MappingNode node) {
        for (NodeTuple tuple : node.getValue())
            if (tuple.getKeyNode() instanceof ScalarNode && ((ScalarNode) tuple.getKeyNode()).getValue().equals("=="))
                return true;
        return false;
    }

    private static String loadedVerdict(String text) {
        LoaderOptions options = serverOptions();
        Constructor constructor = new Constructor(options);
        DumperOptions dumperOptions = new DumperOptions();
        Yaml yaml = new Yaml(constructor, new Representer(dumperOptions), dumperOptions, options, new Resolver());
        try {
            // What Yaml.load does: compose the single document, then construct it.
            Node root = yaml.compose(new StringReader(text));
            if (root == null || Tag.NULL.equals(root.getTag()))
                return "{\"outcome\":\"loads\",\"count\":0,\"keys\":[],\"items\":[]}";
            List<NodeTuple> entries = root instanceof MappingNode
                    ? new ArrayList<>(((MappingNode) root).getValue()) : List.of();
            Object document = constructor.construct(root);
            if (!(document instanceof Map))
                return "{\"outcome\":\"notMapping\",\"message\":" + quote("Top level is not a Map.") + "}";
            Set<NodeTuple> built = Collections.newSetFromMap(new IdentityHashMap<>());
            built.addAll(((MappingNode) root).getValue());
            return loaded((Map<?, ?>) document, entries, built, constructor);
        } catch (RuntimeException | StackOverflowError e) {
            return refusal(text, e);
        }
    }

    // Where a refusal points: SnakeYAML's mark; for a character the reader refuses (it
    // checks the text a piece of 1024 characters at a time, in order, and gives the index
    // within its piece) the text's first such character; nowhere for anything else.
    private static String refusal(String text, Throwable e) {
        if (e instanceof MarkedYAMLException) {
            MarkedYAMLException marked = (MarkedYAMLException) e;
            Mark mark = marked.getProblemMark() != null ? marked.getProblemMark() : marked.getContextMark();
            return refused(mark == null ? 0 : mark.getLine() + 1, mark == null ? 0 : mark.getColumn() + 1, e);
        }
        if (e instanceof ReaderException) {
            int[] place = placeOf(text, firstUnprintable(text, ((ReaderException) e).getPosition()));
            return refused(place[0], place[1], e);
        }
        return refused(0, 0, e);
    }

    // "problem": SnakeYAML's short name of the fault (its problem, else its message's
    // first line), to count disagreements by kind.
    private static String refused(int line, int column, Throwable e) {
        String problem = e instanceof MarkedYAMLException && ((MarkedYAMLException) e).getProblem() != null
                ? ((MarkedYAMLException) e).getProblem() : String.valueOf(e.getMessage()).split("\n", 2)[0];
        return "{\"outcome\":\"refuses\",\"line\":" + line + ",\"column\":" + column + ",\"problem\":"
                + quote(problem) + ",\"message\":" + quote(e.getClass().getSimpleName() + ": " + e.getMessage()) + "}";
    }

    // The index in code points of the first character SnakeYAML refuses, else fallback.
    private static int firstUnprintable(String text, int fallback) {
        int[] points = text.codePoints().toArray();
        for (int i = 0; i < points.length; ++i)
            if (!StreamReader.isPrintable(points[i]))
                return i;
        return fallback;
    }

    // Line and column (1-based) of a code point index, with SnakeYAML's line breaks; a byte
    // order mark takes no column, as in SnakeYAML's own marks.
    private static int[] placeOf(String text, int position) {
        int line = 1, column = 1;
        int[] points = text.codePoints().toArray();
        for (int i = 0; i < position && i < points.length; ++i) {
            int c = points[i];
            if (c == '\n' || c == 0x85 || c == 0x2028 || c == 0x2029
                    || (c == '\r' && (i + 1 >= points.length || points[i + 1] != '\n'))) {
                ++line;
                column = 1;
            } else if (c != 0xfeff) {
                ++column;
            }
        }
        return new int[] {line, column};
    }

    // "built": the entries the document's construction kept (and so flattened).
    private static String loaded(Map<?, ?> document, List<NodeTuple> entries, Set<NodeTuple> built,
                                 Constructor constructor) {
        StringBuilder out = new StringBuilder("{\"outcome\":\"loads\",\"count\":").append(document.size());
        out.append(",\"keys\":[");
        boolean first = true;
        for (Object key : document.keySet()) {
            out.append(first ? "" : ",").append(quote(String.valueOf(key)));
            first = false;
        }
        out.append("],\"items\":[");
        first = true;
        for (NodeTuple entry : entries) {
            Node key = entry.getKeyNode();
            if (Tag.MERGE.equals(key.getTag()))
                continue;
            out.append(first ? "" : ",");
            first = false;
            item(out, key instanceof ScalarNode ? ((ScalarNode) key).getValue() : "", entry.getValueNode(),
                 !built.contains(entry), constructor);
        }
        return out.append("]}").toString();
    }

    private static void item(StringBuilder out, String code, Node value, boolean unbuilt, Constructor constructor) {
        out.append("{\"code\":").append(quote(code));
        MappingNode fields = null;
        if (value instanceof MappingNode) {
            fields = (MappingNode) value;
            try {
                if (unbuilt)
                    constructor.flatten(fields);
            } catch (RuntimeException | StackOverflowError e) {
                // The server never builds an earlier duplicate: its faults do not count.
            }
        }
        Node display = field(fields, "Display");
        out.append(",\"display\":").append(
                display instanceof ScalarNode && Tag.STR.equals(display.getTag())
                        ? quote(((ScalarNode) display).getValue()) : "null");
        out.append(",\"lore\":");
        texts(out, field(fields, "Lore"));
        out.append(",\"enchantments\":");
        texts(out, field(fields, "Enchantments"));
        Node options = field(fields, "Options");
        Node unbreakable = field(options instanceof MappingNode ? (MappingNode) options : null, "Unbreakable");
        boolean isTrue = unbreakable instanceof ScalarNode && Tag.BOOL.equals(unbreakable.getTag())
                && TRUE_WORDS.contains(((ScalarNode) unbreakable).getValue().toLowerCase());
        out.append(",\"unbreakable\":").append(isTrue).append("}");
    }

    // The value of a key in a mapping SnakeYAML has flattened (merged keys in, repeated
    // keys dropped); the last one when several remain.
    private static Node field(MappingNode mapping, String name) {
        Node found = null;
        if (mapping == null)
            return null;
        for (NodeTuple tuple : mapping.getValue()) {
            Node key = tuple.getKeyNode();
            if (key instanceof ScalarNode && ((ScalarNode) key).getValue().equals(name) && !Tag.MERGE.equals(key.getTag()))
                found = tuple.getValueNode();
        }
        return found;
    }

    // A list's entries that are texts as written (nulls left out, as a list of texts reads).
    private static void texts(StringBuilder out, Node list) {
        out.append("[");
        if (list instanceof SequenceNode) {
            boolean first = true;
            for (Node entry : ((SequenceNode) list).getValue()) {
                if (!(entry instanceof ScalarNode) || Tag.NULL.equals(entry.getTag()))
                    continue;
                out.append(first ? "" : ",").append(quote(((ScalarNode) entry).getValue()));
                first = false;
            }
        }
        out.append("]");
    }

    private static String quote(String text) {
        StringBuilder out = new StringBuilder(text.length() + 2).append('"');
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            boolean pair = Character.isHighSurrogate(c) && i + 1 < text.length()
                    && Character.isLowSurrogate(text.charAt(i + 1));
            if (c == '"' || c == '\\')
                out.append('\\').append(c);
            else if (pair)
                out.append(c).append(text.charAt(++i));
            else if (Character.isSurrogate(c)) // half a pair ("\ud800" in double quotes): not JSON
                out.append("\\ufffd");
            // U+FEFF too: Qt's JSON reader drops it at the start of a string.
            else if (c < 0x20 || c == 0x7f || c == 0x2028 || c == 0x2029 || c == 0xfeff)
                out.append(String.format("\\u%04x", (int) c));
            else
                out.append(c);
        }
        return out.append('"').toString();
    }

    // The byte count line; null at the end of the input.
    private static String readLine(InputStream in) throws IOException {
        StringBuilder line = new StringBuilder();
        int c;
        while ((c = in.read()) != '\n') {
            if (c < 0)
                return line.length() == 0 ? null : line.toString();
            line.append((char) c);
        }
        return line.toString();
    }

    public static void main(String[] args) throws IOException {
        composePath = args.length > 0 && args[0].equals("compose");
        if (args.length > 1)
            nestingLimit = Integer.parseInt(args[1]);
        InputStream in = new BufferedInputStream(System.in, 1 << 16);
        PrintStream out = new PrintStream(System.out, false, StandardCharsets.UTF_8);
        String header;
        while ((header = readLine(in)) != null) {
            int size = Integer.parseInt(header.trim());
            byte[] bytes = in.readNBytes(size);
            if (bytes.length != size)
                throw new IOException("the input ended inside a text");
            out.println(verdict(new String(bytes, StandardCharsets.UTF_8)));
            out.flush();
        }
    }
}
