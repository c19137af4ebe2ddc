<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CheckLines</name>
    <message>
        <source>%1: 服务器读不进这个文件：第 %2 行第 %3 列有错误</source>
        <translation>%1: The server cannot load this file: error at line %2, column %3</translation>
    </message>
    <message>
        <source>无法写出结果：%1</source>
        <translation>Cannot write the output: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>检查每个文件能否被服务器读入，逐条列出错误和提醒，不打开窗口。</source>
        <translation>Checks whether the server can load each file and lists every error and warning, without opening a window.</translation>
    </message>
    <message>
        <source>显示这段帮助。</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>显示版本号。</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>Ostravane 物品编辑器：生成服务器插件的物品配置，并检查已有的配置文件。</source>
        <translation>Ostravane Editor: writes item definitions for the server plugin and checks existing item files.</translation>
    </message>
    <message>
        <source>不加 --check：在窗口中打开的文件。加 --check：要检查的文件，- 表示标准输入。</source>
        <translation>Without --check: the file to open in the window. With --check: the files to check, - for standard input.</translation>
    </message>
    <message>
        <source>不认识的选项：%1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>--check 后面要写至少一个文件（- 表示标准输入）。</source>
        <translation>--check needs at least one file (- for standard input).</translation>
    </message>
    <message>
        <source>窗口一次只能打开一个文件；要检查几个文件，请加 --check。</source>
        <translation>The window opens one file at a time; to check several files, add --check.</translation>
    </message>
    <message>
        <source>
--check 的结果（退出码）：
  0  每个文件都能读入（可以有提醒）
  1  有文件读不进
  2  有文件无法打开，参数有误，或结果写不出去（磁盘已满、管道已关闭）
</source>
        <translation>
Result of --check (exit code):
  0  every file loads (warnings allowed)
  1  a file does not load
  2  a file cannot be read, the arguments are wrong, or the output cannot be
     written (a full disk, a closed pipe)
</translation>
    </message>
    <message>
        <source>
文件名以 - 开头时，在它前面写 --（-- 后面的参数都是文件）：
  %1 --check -- -items.yml
</source>
        <translation>
Files named with a leading -: put -- before them (all after -- are files):
  %1 --check -- -items.yml
</translation>
    </message>
    <message>
        <source>不认识的选项「%1」：如果这是文件名，请在它前面写 --，例如 --check -- %1</source>
        <translation>Unknown option &quot;%1&quot;: if it is a file name, write -- before it, for example --check -- %1</translation>
    </message>
    <message>
        <source>用 --help 查看用法。</source>
        <translation>See --help for how to use it.</translation>
    </message>
    <message>
        <source>和 --check 一起用：服务器的游戏版本，物品和附魔的名字按它检查（默认是最新的 %1）。</source>
        <translation>With --check: the server&apos;s game version, which item and enchantment names are checked against (the newest, %1, unless given).</translation>
    </message>
    <message>
        <source>不认识的游戏版本「%1」：认识的版本有 %2。</source>
        <translation>Unknown game version &quot;%1&quot;: the known versions are %2.</translation>
    </message>
    <message>
        <source>--game-version 只能和 --check 一起用。</source>
        <translation>--game-version goes with --check only.</translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>改存为 UTF-8</source>
        <translation>Save as UTF-8</translation>
    </message>
    <message>
        <source>「%1」是按 %2 编码读入的，输出框里显示的就是这样读出的内容。服务器只按 UTF-8 读取文件，所以保存时会把它写成 UTF-8，这样服务器才能正确显示其中的中文等文字。以后保存这个文件不再询问。</source>
        <translation>&quot;%1&quot; was read as %2: the output box shows the text read so. The server reads files only as UTF-8, so saving writes it as UTF-8, and the server then shows its Chinese and other text correctly. Later saves of this file will not ask again.</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>选择文件的编码</source>
        <translation>Choose the File&apos;s Encoding</translation>
    </message>
    <message>
        <source>「%1」不是 UTF-8 编码的，但无法确定它是哪种编码。请选择读出的文字看起来正确的一种（保存时会改存为 UTF-8）：</source>
        <translation>&quot;%1&quot; is not UTF-8, and which encoding it is cannot be told for sure. Choose the one whose text looks right (saving writes it as UTF-8):</translation>
    </message>
    <message>
        <source>按这种编码打开</source>
        <translation>Open in This Encoding</translation>
    </message>
    <message>
        <source>保存为 UTF-8</source>
        <translation>Save as UTF-8</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>文件已在磁盘上被修改</source>
        <translation>File changed on disk</translation>
    </message>
    <message>
        <source>「%1」在读入之后被别的程序改过了。保存会用输出框的内容覆盖那些修改。</source>
        <translation>&quot;%1&quot; was changed by another program after it was read. Saving replaces those changes with the output box&apos;s text.</translation>
    </message>
    <message>
        <source>仍然覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>「%1」在磁盘上被别的程序改过了，而输出框里有尚未保存的修改。重新读入会换成磁盘上的内容（可以用 Ctrl+Z 撤销）。</source>
        <translation>&quot;%1&quot; was changed on disk by another program, and the output box has changes not saved. Reading it again replaces them with the text on disk (Ctrl+Z undoes it).</translation>
    </message>
    <message>
        <source>重新读入</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>保留输出框的内容</source>
        <translation>Keep the box&apos;s text</translation>
    </message>
    <message>
        <source>继续编辑文件</source>
        <translation>Continue with the file</translation>
    </message>
    <message>
        <source>恢复的内容来自「%1」。要继续编辑这个文件吗？之后按 Ctrl+S 会把输出框的内容保存回这个文件。</source>
        <translation>The restored text came from &quot;%1&quot;. Continue with that file? Ctrl+S then saves the output box back to it.</translation>
    </message>
    <message>
        <source>继续编辑这个文件</source>
        <translation>Continue with this file</translation>
    </message>
    <message>
        <source>不用</source>
        <translation>No</translation>
    </message>
    <message>
        <source>输出框里的内容还没有保存到文件，也没有复制。打开另一个文件会换掉它。要先保存到文件吗？</source>
        <translation>The output box holds a text that was neither saved to a file nor copied. Opening another file replaces it. Save it to a file first?</translation>
    </message>
    <message>
        <source>「%1」有尚未保存的修改。打开另一个文件会换掉它们。要先保存吗？</source>
        <translation>&quot;%1&quot; has changes not saved. Opening another file replaces them. Save them first?</translation>
    </message>
    <message>
        <source>「%1」有尚未保存的修改。关闭前要保存吗？</source>
        <translation>&quot;%1&quot; has changes not saved. Save them before closing?</translation>
    </message>
    <message>
        <source>保存修改？</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>保存到文件…</source>
        <translation>Save to a file…</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>恢复的内容来自「%1」，而这个文件在内容保留之后被别的程序改过了。要怎么做？</source>
        <translation>The restored text comes from &quot;%1&quot;, and another program changed that file after the text was kept. What do you want to do?</translation>
    </message>
    <message>
        <source>继续编辑这个文件（保存前会再问）</source>
        <translation>Go on with this file (asked again before saving)</translation>
    </message>
    <message>
        <source>改用磁盘上的版本</source>
        <translation>Use the version on disk</translation>
    </message>
    <message>
        <source>作为新的未保存内容</source>
        <translation>Keep it as a new unsaved text</translation>
    </message>
</context>
<context>
    <name>FileSession</name>
    <message>
        <source>文件在磁盘上被改过，但无法重新读入</source>
        <translation>Changed on disk; could not read it again</translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation>Cannot open</translation>
    </message>
    <message>
        <source>文件在磁盘上被改过，已重新读入（Ctrl+Z 撤销）</source>
        <translation>Changed on disk; read again (Ctrl+Z undoes)</translation>
    </message>
    <message>
        <source>「%1」在磁盘上被别的程序改过，已重新读入。按 Ctrl+Z 可回到之前的内容。</source>
        <translation>&quot;%1&quot; was changed on disk by another program and was read again. Ctrl+Z brings back the text before.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>文件已不在磁盘上；保存时会重新写出</source>
        <translation>Gone from disk; saving writes it again</translation>
    </message>
    <message>
        <source>「%1」已不在磁盘上（被删除或改名）。保存时会重新写出它。</source>
        <translation>&quot;%1&quot; is no longer on disk (removed or renamed). Saving writes it again.</translation>
    </message>
</context>
<context>
    <name>FileText</name>
    <message>
        <source>无法打开「%1」：文件超过了 %2 MB 的上限。</source>
        <translation>Cannot open &quot;%1&quot;: the file is larger than the limit of %2 MB.</translation>
    </message>
    <message>
        <source>无法打开「%1」：%2</source>
        <translation>Cannot open &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>无法打开「%1」：这是一个文件夹。</source>
        <translation>Cannot open &quot;%1&quot;: it is a folder.</translation>
    </message>
    <message>
        <source>无法打开「%1」：%2（%3）</source>
        <translation>Cannot open &quot;%1&quot;: %2 (%3)</translation>
    </message>
    <message>
        <source>无法打开「%1」：文件有 %2 MB，超过了 %3 MB 的上限。</source>
        <translation>Cannot open &quot;%1&quot;: the file has %2 MB, more than the limit of %3 MB.</translation>
    </message>
    <message>
        <source>无法打开「%1」：读取失败。（%2）</source>
        <translation>Cannot open &quot;%1&quot;: reading it failed. (%2)</translation>
    </message>
    <message>
        <source>这个文件是 %1 编码的，而服务器只按 UTF-8 读取，会把其中的中文等非英文字都显示成乱码。保存时会改存为 UTF-8。</source>
        <translation>This file is encoded as %1, but the server reads UTF-8 only and would show its Chinese and other non-English characters garbled. Saving writes it as UTF-8.</translation>
    </message>
    <message>
        <source>这个文件不是 UTF-8 编码的，看来是 %1（这只是猜测：其中的非英文字太少，也可能是别的编码），而服务器只按 UTF-8 读取，会把其中的中文等非英文字都显示成乱码。保存时会改存为 UTF-8。</source>
        <translation>This file is not UTF-8; it looks like %1 (only a guess: it has too few non-English characters, and may be in another encoding). The server reads UTF-8 only and would show its Chinese and other non-English characters garbled. Saving writes it as UTF-8.</translation>
    </message>
    <message>
        <source>其中有 NUL 字节，不是文本文件。</source>
        <translation>it holds NUL bytes: it is not a text file.</translation>
    </message>
    <message>
        <source>开头标明是 UTF-8，后面却有不是 UTF-8 的字节，无法确定它的编码。</source>
        <translation>it begins with the UTF-8 mark but holds bytes that are not UTF-8: its encoding cannot be told.</translation>
    </message>
    <message>
        <source>不是 UTF-8 编码，也无法确定是哪种编码（试过 GB18030、Big5、Shift-JIS、EUC-KR、Windows-1252 等）。</source>
        <translation>it is not UTF-8, and its encoding cannot be told (GB18030, Big5, Shift-JIS, EUC-KR, Windows-1252 and others were tried).</translation>
    </message>
    <message>
        <source>不是 %1 编码的文字。</source>
        <translation>it is not text in %1.</translation>
    </message>
    <message>
        <source>文件不存在。</source>
        <translation>the file does not exist.</translation>
    </message>
    <message>
        <source>没有读取它的权限。</source>
        <translation>there is no permission to read it.</translation>
    </message>
    <message>
        <source>读取失败。</source>
        <translation>reading it failed.</translation>
    </message>
    <message>
        <source>无法打开「%1」：这不是普通文件（而是管道、设备或套接字之类）。</source>
        <translation>Cannot open &quot;%1&quot;: it is not an ordinary file (but a pipe, a device, a socket or the like).</translation>
    </message>
</context>
<context>
    <name>FindReplace</name>
    <message>
        <source>查找和替换</source>
        <translation>Find and Replace</translation>
    </message>
    <message>
        <source>查找(&amp;N)：</source>
        <translation>Fi&amp;nd:</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>查找下一个(&amp;F)</source>
        <translation>&amp;Find Next</translation>
    </message>
    <message>
        <source>查找上一个(&amp;B)</source>
        <translation>Find &amp;Previous</translation>
    </message>
    <message>
        <source>替换为(&amp;P)：</source>
        <translation>Re&amp;place with:</translation>
    </message>
    <message>
        <source>替换为</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>替换(&amp;R)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>全部替换(&amp;A)</source>
        <translation>Replace &amp;All</translation>
    </message>
    <message>
        <source>区分大小写(&amp;C)</source>
        <translation>Match &amp;case</translation>
    </message>
    <message>
        <source>全字匹配(&amp;W)</source>
        <translation>&amp;Whole words</translation>
    </message>
    <message>
        <source>找不到「%1」。</source>
        <translation>&quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>第 %1 行。</source>
        <translation>Line %1.</translation>
    </message>
    <message>
        <source>已到开头，从末尾接着找：第 %1 行。</source>
        <translation>Passed the start, went on from the end: line %1.</translation>
    </message>
    <message>
        <source>已到末尾，从开头接着找：第 %1 行。</source>
        <translation>Passed the end, went on from the start: line %1.</translation>
    </message>
    <message numerus="yes">
        <source>已替换 %n 处（Ctrl+Z 可一次撤销）。</source>
        <translation>
            <numerusform>Replaced %n match (Ctrl+Z undoes it).</numerusform>
            <numerusform>Replaced %n matches (Ctrl+Z undoes them at once).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindingTexts</name>
    <message>
        <source>第 %1 行第 %2 列，问题：%3</source>
        <translation>Line %1, column %2, error: %3</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列，提醒：%3</source>
        <translation>Line %1, column %2, warning: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n 个问题，%1 个提醒</source>
        <translation>
            <numerusform>%n error, %1 warning(s)</numerusform>
            <numerusform>%n errors, %1 warning(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个问题</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 个提醒</source>
        <translation>
            <numerusform>%n warning</numerusform>
            <numerusform>%n warnings</numerusform>
        </translation>
    </message>
    <message>
        <source>没有问题或提醒</source>
        <translation>No errors or warnings</translation>
    </message>
</context>
<context>
    <name>FolderCodes</name>
    <message>
        <source>物品代号「%1」在同一文件夹的 %2 第 %3 行也有：插件把一个文件夹里的物品文件读成一套，两处只有一处生效。</source>
        <translation>The item code &quot;%1&quot; is also defined in %2 of the same folder, line %3: the plugin reads a folder&apos;s item files as one set, and only one of the two takes effect.</translation>
    </message>
</context>
<context>
    <name>GameFolderChoice</name>
    <message>
        <source>选择游戏文件夹…</source>
        <translation>Choose the Game Folder…</translation>
    </message>
    <message>
        <source>使用默认的游戏文件夹</source>
        <translation>Use the Standard Game Folder</translation>
    </message>
    <message>
        <source>选择游戏文件夹（.minecraft，里面有 versions 和 assets）</source>
        <translation>Choose the game folder (.minecraft, holding versions and assets)</translation>
    </message>
    <message>
        <source>物品和附魔在游戏里的名称、物品的图片取自游戏文件夹 %1（用到时才读取，不下载任何东西）。</source>
        <translation>The game&apos;s names of items and enchantments and the items&apos; pictures come from the game folder %1 (read when first needed; nothing is downloaded).</translation>
    </message>
</context>
<context>
    <name>GameNames</name>
    <message>
        <source>%1 或 %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>；是不是 %1？</source>
        <translation>; did you mean %1?</translation>
    </message>
    <message>
        <source>%1 起才有</source>
        <translation>it came in %1</translation>
    </message>
    <message>
        <source>只到 %1 为止</source>
        <translation>it was last in %1</translation>
    </message>
    <message>
        <source>只在 %1 到 %2 的部分版本中有</source>
        <translation>only some versions from %1 to %2 have it</translation>
    </message>
    <message>
        <source>%1 不是 %2 的物品：%3</source>
        <translation>%1 is not an item of %2: %3</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 不是 %2 的物品：游戏里没有这个名字。</source>
        <translation>%1 is not an item of %2: the game has no such name.</translation>
    </message>
    <message>
        <source>%1 不是 %2 的物品</source>
        <translation>%1 is not an item of %2</translation>
    </message>
    <message>
        <source>附魔「%1」不是 %2 的附魔：%3</source>
        <translation>The enchantment &quot;%1&quot; is not one of %2: %3</translation>
    </message>
    <message>
        <source>附魔「%1」不是 %2 的附魔</source>
        <translation>The enchantment &quot;%1&quot; is not one of %2</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>GoToItem</name>
    <message>
        <source>转到物品</source>
        <translation>Go to item</translation>
    </message>
    <message>
        <source>物品代号</source>
        <translation>Item code</translation>
    </message>
    <message>
        <source>没有代号或名字里有「%1」的物品。</source>
        <translation>No item has &quot;%1&quot; in its code or name.</translation>
    </message>
</context>
<context>
    <name>InstalledGame</name>
    <message>
        <source>资源索引 %1 缺失或已损坏</source>
        <translation>the asset index %1 is missing or damaged</translation>
    </message>
    <message>
        <source>资源索引 %1 里没有 %2 的语言文件</source>
        <translation>the asset index %1 names no %2 language file</translation>
    </message>
    <message>
        <source>语言文件 %1 缺失或已损坏</source>
        <translation>the language file %1 is missing or damaged</translation>
    </message>
    <message>
        <source>游戏文件 %1 缺失或已损坏</source>
        <translation>the game&apos;s file %1 is missing or damaged</translation>
    </message>
    <message>
        <source>用的是程序自带的英文名称。</source>
        <translation>the program&apos;s own English names are used.</translation>
    </message>
    <message>
        <source>没有找到游戏文件夹 %1，</source>
        <translation>No game folder found at %1; </translation>
    </message>
    <message>
        <source>游戏文件夹 %1 里没有安装正式版的游戏，</source>
        <translation>The game folder %1 holds no installed release of the game; </translation>
    </message>
    <message>
        <source>%1 的语言文件 %2 已损坏</source>
        <translation>the %2 language file of %1 is damaged</translation>
    </message>
    <message>
        <source>游戏文件夹 %1 里的 %2</source>
        <translation>Release %2 in the game folder %1</translation>
    </message>
    <message>
        <source>游戏文件夹 %1 里没有 %2，已安装的最新版本 %3</source>
        <translation>The game folder %1 has no %2; the newest release installed is %3</translation>
    </message>
    <message>
        <source>%1：%2，</source>
        <translation>%1: %2; </translation>
    </message>
    <message>
        <source>%1：物品和附魔的名称取自它的 %2 语言文件。</source>
        <translation>%1: the names of items and enchantments come from its %2 language file.</translation>
    </message>
</context>
<context>
    <name>ItemPreview</name>
    <message>
        <source>输出框里还没有物品：添加物品后，这里显示它在游戏里的样子。</source>
        <translation>No item in the output yet: add one and it shows here as the game draws it.</translation>
    </message>
    <message>
        <source>无法破坏</source>
        <translation>Unbreakable</translation>
    </message>
    <message>
        <source>消失诅咒</source>
        <translation>Curse of Vanishing</translation>
    </message>
    <message>
        <source>不是游戏自带的附魔（由别的插件加上，游戏里的样子由那个插件决定）：%1</source>
        <translation>Not enchantments of the game (another plugin adds them and decides how they look in the game): %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ItemReader</name>
    <message>
        <source>%1 后面没有值：请写 true 或 false。</source>
        <translation>%1 has no value: write true or false.</translation>
    </message>
    <message>
        <source>%1 的值「%2」加了引号，成了文字而不是真假值：请去掉引号，写 true 或 false。</source>
        <translation>The value &quot;%2&quot; of %1 is quoted, so it is text, not true or false: remove the quotes and write true or false.</translation>
    </message>
    <message>
        <source>%1 的值「%2」不是 true 或 false：服务器不会按你的意思处理它。</source>
        <translation>The value &quot;%2&quot; of %1 is not true or false: the server will not take it as you mean it.</translation>
    </message>
    <message>
        <source>整段文字是一个列表，不是「物品代号: 设置」的形式，服务器读不到任何物品：技能行要写在某个物品的「Skills:」下面。</source>
        <translation>The whole text is a list, not &quot;item code: settings&quot;, so the server finds no item: skill lines belong under an item&apos;s &quot;Skills:&quot;.</translation>
    </message>
    <message>
        <source>整段文字只是一段文字，不是「物品代号: 设置」的形式，服务器读不到任何物品。</source>
        <translation>The whole text is plain text, not &quot;item code: settings&quot;, so the server finds no item.</translation>
    </message>
    <message>
        <source>物品代号「%1」在第 %2 行已经用过：服务器只保留最后一个，前面那个会被悄悄丢掉。</source>
        <translation>The item code &quot;%1&quot; is already used on line %2: the server keeps only the last one and silently drops the earlier.</translation>
    </message>
    <message>
        <source>物品「%1」下面没有设置（没有 Id）：代号后面要跟缩进的 Id:、Display: 等行，服务器会跳过这个物品。</source>
        <translation>The item &quot;%1&quot; has no settings (no Id): the code must be followed by indented lines such as Id: and Display:; the server skips this item.</translation>
    </message>
    <message>
        <source>物品「%1」没有 Id（或 Id 是空的）：服务器不知道它是什么物品。</source>
        <translation>The item &quot;%1&quot; has no Id (or an empty one): the server does not know what item it is.</translation>
    </message>
    <message>
        <source>「%1」的值以 &amp; 开头却没加引号：&amp; 后面的字被当成了锚点名，值成了空的。请用单引号把整段文字括起来，例如 &apos;&amp;aName&apos;。</source>
        <translation>The value of &quot;%1&quot; starts with &amp; without quotes: what follows &amp; is taken as an anchor name and the value is empty. Put the whole text in single quotes, for example &apos;&amp;aName&apos;.</translation>
    </message>
    <message>
        <source>附魔「%1」没有等级：请写成 Sharpness:5 这样的「名字:等级」。</source>
        <translation>The enchantment &quot;%1&quot; has no level: write &quot;name:level&quot;, like Sharpness:5.</translation>
    </message>
    <message>
        <source>附魔「%1」的等级「%2」不是整数：请写成 Sharpness:5 这样的数字。</source>
        <translation>The level &quot;%2&quot; of the enchantment &quot;%1&quot; is not a whole number: write a number, like Sharpness:5.</translation>
    </message>
    <message>
        <source>附魔「%1」的冒号后面有空格，被读成了「键: 值」而不是一条附魔：请去掉空格，写成 Sharpness:5。</source>
        <translation>The enchantment &quot;%1&quot; has a space after its colon, so it reads as &quot;key: value&quot;, not as an enchantment: remove the space, as in Sharpness:5.</translation>
    </message>
    <message>
        <source>请用单引号把整段文字括起来（文字里的 &apos; 写成两个 &apos;&apos;）。</source>
        <translation>put the whole text in single quotes (write each &apos; inside it as &apos;&apos;).</translation>
    </message>
    <message>
        <source>制表符（Tab）</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>控制字符 U+%1</source>
        <translation>control character U+%1</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>这里有一个制表符（Tab）：服务器不接受用 Tab 缩进或隔开内容。请把它换成空格。</source>
        <translation>There is a tab here: the server does not accept tabs for indenting or separating. Replace it with spaces.</translation>
    </message>
    <message>
        <source>%1不能写在一段文字的开头，%2</source>
        <translation>%1 cannot start a text: %2</translation>
    </message>
    <message>
        <source>这里的%1不能开始一段内容：请检查这一行的写法，文字%2</source>
        <translation>The %1 here cannot start a value: check how this line is written; for text, %2</translation>
    </message>
    <message>
        <source>这一行多了一个「: 」（冒号加空格）：它会被当成又一个「键: 值」。物品代号或文字里要有「: 」时，请用单引号把整段括起来。</source>
        <translation>This line has one &quot;: &quot; (colon and space) too many: it reads as another &quot;key: value&quot;. If an item code or a text needs &quot;: &quot;, put it all in single quotes.</translation>
    </message>
    <message>
        <source>列表在这里断开了：列表的每一项都要以「- 」开头并且缩进一致；这一行的缩进或写法不对。</source>
        <translation>The list breaks here: every entry must start with &quot;- &quot; at the same indent; this line&apos;s indent or form is wrong.</translation>
    </message>
    <message>
        <source>方括号 [ ] 没有写完整：项与项之间要用逗号隔开，最后要有 ]。如果这是文字，请用单引号把整段括起来。</source>
        <translation>The square brackets [ ] are not complete: separate entries with commas and end with ]. If this is text, put it all in single quotes.</translation>
    </message>
    <message>
        <source>花括号 { } 没有写完整：项与项之间要用逗号隔开，最后要有 }。如果这是文字，请用单引号把整段括起来。</source>
        <translation>The braces { } are not complete: separate entries with commas and end with }. If this is text, put it all in single quotes.</translation>
    </message>
    <message>
        <source>这里缺少一个值，却遇到了 YAML 的符号（如 , ] } ? : 等）：如果这是文字，请用单引号把整段括起来。</source>
        <translation>A value is missing here, and a YAML sign (such as , ] } ? :) came instead: if this is text, put it all in single quotes.</translation>
    </message>
    <message>
        <source>这里开始的内容没有冒号：每个设置都要写成「键: 值」。如果它是上一行文字的后半段，请把它接回上一行。</source>
        <translation>What starts here has no colon: every setting is written &quot;key: value&quot;. If it is the rest of the line above, join it back to that line.</translation>
    </message>
    <message>
        <source>这段引号文字一直到全文结尾都没有结束的引号：请补上引号；文字里的 &apos; 要写成两个 &apos;&apos;。</source>
        <translation>This quoted text has no closing quote before the end: add the quote; write each &apos; inside it as &apos;&apos;.</translation>
    </message>
    <message>
        <source>引号文字还没结束，就遇到了行首的 --- 或 ...：请补上结束的引号。</source>
        <translation>A quoted text is still open at a --- or ... at the start of a line: add the closing quote.</translation>
    </message>
    <message>
        <source>前面的内容已经完整，这里却又出现了内容：请检查这一行和上一行的缩进与「键: 值」写法。</source>
        <translation>The text before is complete, yet more follows here: check the indent and the &quot;key: value&quot; form of this line and the one above.</translation>
    </message>
    <message>
        <source>「- 」不能写在这里：列表的每一项要单独起一行；如果这是文字，请用单引号把整段括起来。</source>
        <translation>&quot;- &quot; cannot stand here: each list entry needs a line of its own; if this is text, put it all in single quotes.</translation>
    </message>
    <message>
        <source>「? 」不能写在这里：如果这是文字，请用单引号把整段括起来。</source>
        <translation>&quot;? &quot; cannot stand here: if this is text, put it all in single quotes.</translation>
    </message>
    <message>
        <source>双引号文字里的反斜杠 \ 后面跟了不认识的字符：请把 \ 写成 \\，或者改用单引号。</source>
        <translation>In double quotes a backslash \ is followed by an unknown character: write \ as \\, or use single quotes.</translation>
    </message>
    <message>
        <source>双引号文字里 \x、\u 或 \U 后面的十六进制数字不完整：请把 \ 写成 \\，或者改用单引号。</source>
        <translation>In double quotes the hexadecimal digits after \x, \u or \U are incomplete: write \ as \\, or use single quotes.</translation>
    </message>
    <message>
        <source>以 &amp; 开头的文字被当成了锚点，而这里的写法不是锚点：请用单引号把整段文字括起来，例如 &apos;&amp;aName&apos;。</source>
        <translation>A text starting with &amp; is taken as an anchor, and this is no anchor: put the whole text in single quotes, for example &apos;&amp;aName&apos;.</translation>
    </message>
    <message>
        <source>以 * 开头的文字被当成了引用，而这里的写法不是引用：请用单引号把整段文字括起来，例如 &apos;*星*&apos;。</source>
        <translation>A text starting with * is taken as an alias, and this is no alias: put the whole text in single quotes, for example &apos;*star*&apos;.</translation>
    </message>
    <message>
        <source>以 ! 开头的文字被当成了标签，而这个标签没有定义：请用单引号把整段文字括起来。</source>
        <translation>A text starting with ! is taken as a tag, and this tag is not defined: put the whole text in single quotes.</translation>
    </message>
    <message>
        <source>以 ! 开头的文字被当成了标签：请用单引号把整段文字括起来。</source>
        <translation>A text starting with ! is taken as a tag: put the whole text in single quotes.</translation>
    </message>
    <message>
        <source>| 或 &gt; 后面的缩进数字不能是 0：请删掉这个 0。</source>
        <translation>The indent number after | or &gt; cannot be 0: delete the 0.</translation>
    </message>
    <message>
        <source>| 或 &gt; 后面只能跟缩进数字、+ 或 -，然后换行：请把这一行的文字移到下一行，或者用单引号把整段括起来。</source>
        <translation>After | or &gt; only an indent number, + or - may follow, then a line break: move this line&apos;s text to the next line, or put it all in single quotes.</translation>
    </message>
    <message>
        <source>%YAML 后面的版本服务器不支持：请删掉这一行。</source>
        <translation>The server does not support the version after %YAML: delete this line.</translation>
    </message>
    <message>
        <source>%YAML 这一行重复了：请删掉多余的一行。</source>
        <translation>The %YAML line is repeated: delete the extra line.</translation>
    </message>
    <message>
        <source>%TAG 这一行重复了：请删掉多余的一行。</source>
        <translation>The %TAG line is repeated: delete the extra line.</translation>
    </message>
    <message>
        <source>单引号文字在这里就结束了，后面却还有字：文字里的撇号 &apos; 要写成两个 &apos;&apos;，例如 &apos;Bob&apos;&apos;s sword&apos;。</source>
        <translation>The single-quoted text ends here, yet more follows: write an apostrophe &apos; inside it as &apos;&apos;, for example &apos;Bob&apos;&apos;s sword&apos;.</translation>
    </message>
    <message>
        <source>这一行和上面的「键: 值」对不齐，或者一段文字后面多了内容：请检查缩进（只用空格）和引号。</source>
        <translation>This line does not line up with the &quot;key: value&quot; lines above, or a text has more after it: check the indent (spaces only) and the quotes.</translation>
    </message>
    <message>
        <source>以 % 开头的行是 YAML 指令，这一行的指令写得不对：如果这是文字，请用单引号把整段括起来。</source>
        <translation>A line starting with % is a YAML directive, and this one is malformed: if this is text, put it all in single quotes.</translation>
    </message>
    <message>
        <source>这里有一个看不见的%1，服务器不接受：请删掉它（它常随复制粘贴混进来）。</source>
        <translation>There is an invisible %1 here, which the server refuses: delete it (it often comes in with copy and paste).</translation>
    </message>
    <message>
        <source>| 或 &gt; 后面紧跟着 #：服务器要求先空一格再写注释。如果这是文字，请用单引号把整段括起来。</source>
        <translation>A # follows | or &gt; directly: the server wants a space before a comment. If this is text, put it all in single quotes.</translation>
    </message>
    <message>
        <source>「*%1」被当成了引用，但前面没有叫这个名字的锚点：没加引号、以 * 开头的文字请用单引号把整段括起来。</source>
        <translation>&quot;*%1&quot; is taken as an alias, but no anchor of that name comes before: put an unquoted text starting with * in single quotes.</translation>
    </message>
    <message>
        <source>这里开始了第二段 YAML 文档（--- 或 ... 之后又有内容），物品文件只能有一段：请删掉多余的 --- 或 ... 行。</source>
        <translation>A second YAML document starts here (more text after --- or ...), and an item file can have only one: delete the extra --- or ... line.</translation>
    </message>
    <message>
        <source>「%1」被当成了服务器不认识的标签：以 ! 开头的文字请用单引号把整段括起来。</source>
        <translation>&quot;%1&quot; is taken as a tag the server does not know: put a text starting with ! in single quotes.</translation>
    </message>
    <message>
        <source>「%1」会被当成日期，可这个日期不存在：请用单引号把它括起来。</source>
        <translation>&quot;%1&quot; would be read as a date, and that date does not exist: put it in single quotes.</translation>
    </message>
    <message>
        <source>「%1」会被当成二进制数据，却读不出来：请用单引号把它括起来。</source>
        <translation>&quot;%1&quot; would be read as binary data, and cannot be: put it in single quotes.</translation>
    </message>
    <message>
        <source>「%1」会被当成数字，却读不出来：请用单引号把它括起来。</source>
        <translation>&quot;%1&quot; would be read as a number, and cannot be: put it in single quotes.</translation>
    </message>
    <message>
        <source>这里的 !! 标签和内容对不上（比如给列表标成了文字）：请删掉这个标签。</source>
        <translation>The !! tag here does not match its content (a list tagged as text, say): delete the tag.</translation>
    </message>
    <message>
        <source>「&lt;&lt;:」后面只能是一组设置（或它们的列表），这里却是一个值：如果 &lt;&lt; 是文字，请用单引号把它括起来。</source>
        <translation>&quot;&lt;&lt;:&quot; can only be followed by settings (or a list of them), and here is a value: if &lt;&lt; is text, put it in single quotes.</translation>
    </message>
    <message>
        <source>这里又出现了一个以 &amp; 开头的锚点：没加引号、以 &amp; 开头的文字会被当成锚点，一个值只能有一个。请用单引号把整段文字括起来，例如 &apos;&amp;6Gold &amp;cSword&apos;、&apos;&amp;aName&apos;。</source>
        <translation>Here comes a second anchor starting with &amp;: unquoted text that starts with &amp; is read as an anchor, and a value can have only one. Put the whole text in single quotes, e.g. &apos;&amp;6Gold &amp;cSword&apos;, &apos;&amp;aName&apos;.</translation>
    </message>
    <message>
        <source>这里的 * 引用指向了包含它自己的内容，服务器无法读取：请删掉这个引用，或者用单引号把它括起来。</source>
        <translation>This * reference points at content that contains it, which the server cannot read: remove the reference, or put it in single quotes.</translation>
    </message>
    <message>
        <source>「&#x3000;」是全角空格，请改成半角空格</source>
        <translation>&quot;&#x3000;&quot; is a full-width space: type a half-width space instead</translation>
    </message>
    <message>
        <source>「－」是全角减号，列表的「- 」请用半角</source>
        <translation>&quot;－&quot; is a full-width dash: a list&apos;s &quot;- &quot; is typed half-width</translation>
    </message>
    <message>
        <source>「：」是全角冒号，请改成半角「: 」</source>
        <translation>&quot;：&quot; is a full-width colon: type a half-width &quot;: &quot; instead</translation>
    </message>
    <message>
        <source>%1是中文引号，请改成半角「&quot;」</source>
        <translation>%1: Chinese quotation marks; type a half-width &quot; instead</translation>
    </message>
    <message>
        <source>%1是中文引号，请改成半角「&apos;」</source>
        <translation>%1: Chinese quotation marks; type a half-width &apos; instead</translation>
    </message>
    <message>
        <source>「，」是全角逗号，请改成半角「, 」</source>
        <translation>&quot;，&quot; is a full-width comma: type a half-width &quot;, &quot; instead</translation>
    </message>
    <message>
        <source>第 %1 行的%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>「%1」里的点会被 1.18.1 起的服务器当成分层：它读成物品「%2」下面的「%3」，不是一个叫「%1」的物品。名字里不要用点。</source>
        <translation>Servers from 1.18.1 take the dot in “%1” as nesting: they read “%3” inside an item “%2”, not an item called “%1”. Use no dots in names.</translation>
    </message>
    <message>
        <source>「%1」里的点会被 1.18.1 起的服务器当成分层：它读成「%2」下面的「%3」，插件找不到叫「%1」的设置。</source>
        <translation>Servers from 1.18.1 take the dot in “%1” as nesting: they read “%3” inside “%2”, and the plugin finds no setting called “%1”.</translation>
    </message>
    <message>
        <source>列表和花括号一层套一层，超过了服务器允许的 %1 层：请减少嵌套，或者把这段文字用单引号括起来。</source>
        <translation>Lists and braces are nested deeper than the %1 levels the server allows: nest less, or put this text in single quotes.</translation>
    </message>
    <message>
        <source>空的键名（&quot;&quot; 或 &apos;&apos;）下面是一组设置，1.18.1 起的服务器读到这里会出错：请给它写上名字。</source>
        <translation>An empty key (&quot;&quot; or &apos;&apos;) holds settings here, which servers from 1.18.1 fail on: give it a name.</translation>
    </message>
    <message>
        <source>「%1」不是 YAML 自带的类型，1.20.5 起的服务器（SnakeYAML 2）不允许这样的标签：以 !! 开头的文字请用单引号把整段括起来。</source>
        <translation>“%1” is not one of YAML’s own types, and servers from 1.20.5 (SnakeYAML 2) refuse such a tag: put a text that starts with !! in single quotes.</translation>
    </message>
    <message>
        <source>这个 # 注释跟在「[」「{」「---」或「|」「&gt;」后面，1.18.1 起的服务器读到这里会出错：请把注释移到单独的一行，或者删掉它。</source>
        <translation>This # comment follows “[”, “{”, “---” or “|”/“&gt;”, where servers from 1.18.1 fail on it: move the comment to a line of its own, or remove it.</translation>
    </message>
</context>
<context>
    <name>KeepFailureLine</name>
    <message>
        <source>内容未能保留：%1，%2 秒后重试</source>
        <translation>Not kept: %1. Retry in %2 s</translation>
    </message>
    <message>
        <source>输出框的内容保留在这个文件夹：%1</source>
        <translation>The output box is kept in this folder: %1</translation>
    </message>
</context>
<context>
    <name>KeptWork</name>
    <message>
        <source>找不到存放数据的文件夹</source>
        <translation>there is no folder for the program&apos;s data</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>out of memory</translation>
    </message>
</context>
<context>
    <name>KeptWorkOffer</name>
    <message>
        <source>上次保留于 %1，文件：%2</source>
        <translation>Kept at %1, file: %2</translation>
    </message>
    <message>
        <source>上次的内容无法恢复</source>
        <translation>Last work cannot be restored</translation>
    </message>
    <message>
        <source>文件已损坏，已原样保留：%1</source>
        <translation>The file is damaged and was left as it is: %1</translation>
    </message>
    <message>
        <source>%1 保留的内容（无法读取）</source>
        <translation>Kept %1 (cannot be read)</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Discard</translation>
    </message>
    <message numerus="yes">
        <source>恢复上次的内容（%n 行）</source>
        <translation>
            <numerusform>Restore previous text (%n line)</numerusform>
            <numerusform>Restore previous text (%n lines)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 保留的内容（%n 行）</source>
        <translation>
            <numerusform>Kept %1 (%n line)</numerusform>
            <numerusform>Kept %1 (%n lines)</numerusform>
        </translation>
    </message>
    <message>
        <source>来自文件：%1</source>
        <translation>From the file: %1</translation>
    </message>
</context>
<context>
    <name>KeysSheet</name>
    <message>
        <source>快捷键一览</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>按键</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>下一个 / 上一个控件</source>
        <translation>Next / previous control</translation>
    </message>
    <message>
        <source>Tab / Shift+Tab</source>
        <translation>Tab / Shift+Tab</translation>
    </message>
    <message>
        <source>在输出框里换行</source>
        <translation>New line in the output box</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>服务器的游戏版本</source>
        <translation>The server&apos;s game version</translation>
    </message>
    <message>
        <source>Alt+V</source>
        <translation>Alt+V</translation>
    </message>
    <message>
        <source>关闭窗口</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quendril Ostravane编辑器 </source>
        <translation>Quendril Ostravane Editor</translation>
    </message>
    <message>
        <source>制作窗口</source>
        <translation>Item Maker</translation>
    </message>
    <message>
        <source>物品代号:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>物品ID:</source>
        <translation>Item ID:</translation>
    </message>
    <message>
        <source>显示名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Stats</translation>
    </message>
    <message>
        <source>lore可以配合sx/ils的lore识别</source>
        <translation>Lore works with sx/ils lore recognition</translation>
    </message>
    <message>
        <source>[属性]Lore:</source>
        <translation>[Stats]Lore:</translation>
    </message>
    <message>
        <source>Lore介绍信息：</source>
        <translation>Lore text:</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>[选项]Options:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>无限耐久</source>
        <translation>Breaks</translation>
    </message>
    <message>
        <source>可否修复</source>
        <translation>Fixable</translation>
    </message>
    <message>
        <source>附魔</source>
        <translation>Ench.</translation>
    </message>
    <message>
        <source>附魔属性</source>
        <translation>Enchant</translation>
    </message>
    <message>
        <source>附魔等级</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>自定义的附魔属性请写&quot;英文&quot;
附魔等级请写&quot;纯数字&quot;</source>
        <translation>Write custom enchantment names in English
Write levels as plain numbers</translation>
    </message>
    <message>
        <source>自定义的附魔属性请写&quot;英文&quot; 附魔等级请写&quot;纯数字&quot;</source>
        <translation>Write custom enchantment names in English. Write levels as plain numbers.</translation>
    </message>
    <message>
        <source>自定义附魔属性</source>
        <translation>Custom ench.</translation>
    </message>
    <message>
        <source>技能</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>物品代号</source>
        <translation>Item code</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>物品ID</source>
        <translation>Item ID</translation>
    </message>
    <message>
        <source>显示名称</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>添加Lore标识（Lore:）</source>
        <translation>Add Lore: marker</translation>
    </message>
    <message>
        <source>Lore介绍信息</source>
        <translation>Lore text</translation>
    </message>
    <message>
        <source>添加Option标识（Option:）</source>
        <translation>Add Option: marker</translation>
    </message>
    <message>
        <source>不可破坏</source>
        <translation>No</translation>
    </message>
    <message>
        <source>可破坏</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>不可修复</source>
        <translation>No</translation>
    </message>
    <message>
        <source>可修复</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>添加Enchantments标识（Enchantments:）</source>
        <translation>Add Enchantments: marker</translation>
    </message>
    <message>
        <source>水下速掘</source>
        <translation>Aqua Affinity</translation>
    </message>
    <message>
        <source>节肢杀手</source>
        <translation>Bane of Arthropods</translation>
    </message>
    <message>
        <source>爆炸保护</source>
        <translation>Blast Protection</translation>
    </message>
    <message>
        <source>绑定诅咒</source>
        <translation>Curse of Binding</translation>
    </message>
    <message>
        <source>消失组织</source>
        <translation>Curse of Vanishing</translation>
    </message>
    <message>
        <source>深海探索者</source>
        <translation>Depth Strider</translation>
    </message>
    <message>
        <source>效率</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>摔落保护</source>
        <translation>Feather Falling</translation>
    </message>
    <message>
        <source>火焰附加</source>
        <translation>Fire Aspect</translation>
    </message>
    <message>
        <source>火焰保护</source>
        <translation>Fire Protection</translation>
    </message>
    <message>
        <source>火矢</source>
        <translation>Flame</translation>
    </message>
    <message>
        <source>时运</source>
        <translation>Fortune</translation>
    </message>
    <message>
        <source>无限</source>
        <translation>Infinity</translation>
    </message>
    <message>
        <source>击退</source>
        <translation>Knockback</translation>
    </message>
    <message>
        <source>抢夺</source>
        <translation>Looting</translation>
    </message>
    <message>
        <source>海之眷顾</source>
        <translation>Luck of the Sea</translation>
    </message>
    <message>
        <source>诱钓</source>
        <translation>Lure</translation>
    </message>
    <message>
        <source>经验修补</source>
        <translation>Mending</translation>
    </message>
    <message>
        <source>力量</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>弹射物保护</source>
        <translation>Projectile Protection</translation>
    </message>
    <message>
        <source>保护</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>冲击</source>
        <translation>Punch</translation>
    </message>
    <message>
        <source>水下呼吸</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>锋利</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>精准采集</source>
        <translation>Silk Touch</translation>
    </message>
    <message>
        <source>亡灵杀手</source>
        <translation>Smite</translation>
    </message>
    <message>
        <source>耐久</source>
        <translation>Unbreaking</translation>
    </message>
    <message>
        <source>自定义附魔等级</source>
        <translation>Custom enchantment level</translation>
    </message>
    <message>
        <source>添加Skills标识(Skills:）</source>
        <translation>Add Skills: marker</translation>
    </message>
    <message>
        <source>技能组合</source>
        <translation>Skill Builder</translation>
    </message>
    <message>
        <source>技能制作
（在完结版中出）</source>
        <translation>Skill Editor
(in the full version)</translation>
    </message>
    <message>
        <source>技能制作 （在完结版中出）</source>
        <translation>Skill Editor (in the full version)</translation>
    </message>
    <message>
        <source>配置文件输出框</source>
        <translation>Configuration Output</translation>
    </message>
    <message>
        <source>物品预览</source>
        <translation>Item Preview</translation>
    </message>
    <message>
        <source>可以粘贴：0 个物品</source>
        <translation>Ready to paste: 0 items</translation>
    </message>
    <message>
        <source>检查结果：可以粘贴：0 个物品</source>
        <translation>Check result: Ready to paste: 0 items</translation>
    </message>
    <message>
        <source>恢复上次的内容</source>
        <translation>Restore previous text</translation>
    </message>
    <message>
        <source>一键复制</source>
        <translation>Copy All</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>保存为…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>打开…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>最近打开的文件</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>服务器的游戏版本(&amp;V)：</source>
        <translation>Game &amp;version:</translation>
    </message>
    <message>
        <source>服务器的游戏版本</source>
        <translation>The server&apos;s game version</translation>
    </message>
    <message>
        <source>物品 ID 和附魔的名字按这个版本检查和补全</source>
        <translation>Item IDs and enchantment names are checked and completed for this version</translation>
    </message>
    <message>
        <source>改成半角</source>
        <translation>Make half-width</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>打开、保存、查找和替换、快捷键一览</source>
        <translation>Open, save, find and replace, keyboard shortcuts</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Wrap Lines</translation>
    </message>
    <message>
        <source>快捷键一览</source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; %2&lt;/p&gt;&lt;p&gt;为 Ostravane 物品插件写物品配置：按钮写出的每一段文字，都按服务器的读法检查。&lt;/p&gt;&lt;p&gt;基于 Qt %3。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; %2&lt;/p&gt;&lt;p&gt;Writes item definitions for the Ostravane item plugin: every piece of text the buttons write is checked the way the server reads it.&lt;/p&gt;&lt;p&gt;Built with Qt %3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>综合目标</source>
        <translation>Compound Targets</translation>
    </message>
    <message>
        <source>这个&quot;综合目标&quot;也不是我不想写，原因是，写会很复杂且用户使用起来效果不是很好不如直接编辑添加

所有我就发下Varnhold贴上的写法</source>
        <translation>It&apos;s not that I don&apos;t want to build &quot;Compound Targets&quot;: it would be complicated to write and awkward to use, and editing the text directly works better.

So here is the syntax as posted on Varnhold.</translation>
    </message>
    <message>
        <source>这个&quot;综合目标&quot;也不是我不想写，原因是，写会很复杂且用户使用起来效果不是很好不如直接编辑添加  所有我就发下Varnhold贴上的写法</source>
        <translation>It&apos;s not that I don&apos;t want to build &quot;Compound Targets&quot;: it would be complicated to write and awkward to use, and editing the text directly works better. So here is the syntax as posted on Varnhold.</translation>
    </message>
    <message>
        <source>目标选择器写法参考图</source>
        <translation>Reference picture: how to write target selectors</translation>
    </message>
    <message>
        <source>目标选择器可以增加额外的条件，格式如下：@PlayersInRadius{r=30;limit=2;sort=NEAREST} 选择半径30格内最近目标，数量上限为2。sort=可以填写：RANDOM 随机，NEAREST 最近，FURTHEST 最远。@EntitiesInRadius{r=10;ignore=players,animals} 选择半径10格内的所有实体，但忽略玩家和动物。@EntitiesInRadius{r=10;target=animals} 虽然是选择半径10格内的所有实体，但target的存在让它只会选择动物。ignore和target可以填写以下目标：animals 动物，creative 创造模式的玩家，creatures 任何活着的生物，flyingmobs 飞行的怪物，monsters 敌对的怪物，NPCs 来自CitizensNPCs插件的NPC，players 玩家，samefaction 相同faction的怪物，spectators 旁观模式的玩家，watermobs 水下的怪物。</source>
        <translation>Target selectors. A selector can take extra conditions, like this: @PlayersInRadius{r=30;limit=2;sort=NEAREST} the nearest targets within 30 blocks, 2 at most. sort= can be RANDOM (at random), NEAREST (nearest first) or FURTHEST (furthest first). @EntitiesInRadius{r=10;ignore=players,animals} all entities within 10 blocks, except players and animals. @EntitiesInRadius{r=10;target=animals} all entities within 10 blocks, but target= keeps only animals. ignore= and target= can name: animals (animals), creative (players in Creative mode), creatures (any living creature), flyingmobs (flying mobs), monsters (hostile mobs), NPCs (NPCs of the CitizensNPCs plugin), players (players), samefaction (mobs of the same faction), spectators (players in Spectator mode), watermobs (mobs under water).</translation>
    </message>
</context>
<context>
    <name>ProblemsList</name>
    <message>
        <source>问题和提醒</source>
        <translation>Errors and warnings</translation>
    </message>
    <message>
        <source>问题和提醒列表</source>
        <translation>List of errors and warnings</translation>
    </message>
</context>
<context>
    <name>SaveOutput</name>
    <message>
        <source>磁盘已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>已用完磁盘配额</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>所在位置是只读的</source>
        <translation>the place is read-only</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>这个位置不能新建文件</source>
        <translation>no file can be made here</translation>
    </message>
    <message>
        <source>路径中有一级不是文件夹</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>文件名无效</source>
        <translation>the file name is not valid</translation>
    </message>
    <message>
        <source>读写磁盘时出错</source>
        <translation>the disk failed to read or write</translation>
    </message>
    <message>
        <source>文件正被占用</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>同时打开的文件太多</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>文件是只读的</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>无法在这里新建文件</source>
        <translation>no file can be made here</translation>
    </message>
    <message>
        <source>写入文件时出错</source>
        <translation>writing the file failed</translation>
    </message>
    <message>
        <source>无法替换原来的文件</source>
        <translation>the earlier file could not be replaced</translation>
    </message>
    <message>
        <source>保存时出错</source>
        <translation>saving failed</translation>
    </message>
    <message>
        <source>无法保存到「%1」：%2。（%3）</source>
        <translation>Could not save to &quot;%1&quot;: %2. (%3)</translation>
    </message>
    <message>
        <source>保存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>YAML 文件 (*.yml *.yaml);;所有文件 (*)</source>
        <translation>YAML files (*.yml *.yaml);;All files (*)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Saving failed</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>无法保存到「%1」：%2，原来的内容也没能放回。（%3）原来的内容保存在「%4」。</source>
        <translation>Could not save to &quot;%1&quot;: %2, and the earlier content could not be put back. (%3) The earlier content is kept in &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>这不是普通的文件</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>文件夹是只读的</source>
        <translation>the folder is read-only</translation>
    </message>
    <message>
        <source>没有读取这个文件的权限</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <source>无法为原来的内容做备份</source>
        <translation>the earlier content could not be backed up</translation>
    </message>
</context>
<context>
    <name>SearchActions</name>
    <message>
        <source>查找…</source>
        <translation>Find…</translation>
    </message>
    <message>
        <source>替换…</source>
        <translation>Replace…</translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>查找上一个</source>
        <translation>Find Previous</translation>
    </message>
    <message>
        <source>转到行…</source>
        <translation>Go to Line…</translation>
    </message>
    <message>
        <source>转到行</source>
        <translation>Go to Line</translation>
    </message>
    <message>
        <source>行号（1 - %1）：</source>
        <translation>Line number (1 - %1):</translation>
    </message>
</context>
<context>
    <name>SkillWindow</name>
    <message>
        <source>技能组合</source>
        <translation>Skill Builder</translation>
    </message>
    <message>
        <source>单体目标</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>默认范围</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>值范围</source>
        <translation>With values</translation>
    </message>
    <message>
        <source>选择距离最近的玩家</source>
        <translation>Nearest player</translation>
    </message>
    <message>
        <source>(半径)</source>
        <translation>radius</translation>
    </message>
    <message>
        <source>选择距离最近的玩家 启用</source>
        <translation>Nearest player: enable</translation>
    </message>
    <message>
        <source>启用</source>
        <translation>On</translation>
    </message>
    <message>
        <source>选择距离最近的玩家 完成</source>
        <translation>Nearest player: done</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>群体目标</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>群体目标 默认范围</source>
        <translation>Group target presets</translation>
    </message>
    <message>
        <source>世界范围内所有活着的生物</source>
        <translation>All living entities in the world</translation>
    </message>
    <message>
        <source>世界内所有玩家</source>
        <translation>All players in the world</translation>
    </message>
    <message>
        <source>服务器内所有玩家</source>
        <translation>All players on the server</translation>
    </message>
    <message>
        <source>圆锥范围全部实体:</source>
        <translation>Entities in cone:</translation>
    </message>
    <message>
        <source>角度：</source>
        <translation>Ang:</translation>
    </message>
    <message>
        <source>半径：</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>旋转方向：</source>
        <translation>Rotation:</translation>
    </message>
    <message>
        <source>离某技能起点最近的玩家:</source>
        <translation>Player nearest origin:</translation>
    </message>
    <message>
        <source>离某技能起点最近的实体:</source>
        <translation>Entity nearest origin:</translation>
    </message>
    <message>
        <source>所有范围内的靠近目标的玩家:</source>
        <translation>Players near the target:</translation>
    </message>
    <message>
        <source>圆锥范围全部实体 启用</source>
        <translation>Entities in cone: enable</translation>
    </message>
    <message>
        <source>圆锥范围全部实体 角度</source>
        <translation>Entities in cone: angle</translation>
    </message>
    <message>
        <source>圆锥范围全部实体 半径</source>
        <translation>Entities in cone: radius</translation>
    </message>
    <message>
        <source>圆锥范围全部实体 半径完成</source>
        <translation>Entities in cone: radius done</translation>
    </message>
    <message>
        <source>半径完成</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>圆锥范围全部实体 旋转方向</source>
        <translation>Entities in cone: rotation</translation>
    </message>
    <message>
        <source>圆锥范围全部实体 完成</source>
        <translation>Entities in cone: done</translation>
    </message>
    <message>
        <source>离某技能起点最近的玩家 启用</source>
        <translation>Player nearest origin: enable</translation>
    </message>
    <message>
        <source>离某技能起点最近的玩家 半径</source>
        <translation>Player nearest origin: radius</translation>
    </message>
    <message>
        <source>离某技能起点最近的玩家 完成</source>
        <translation>Player nearest origin: done</translation>
    </message>
    <message>
        <source>离某技能起点最近的实体 启用</source>
        <translation>Entity nearest origin: enable</translation>
    </message>
    <message>
        <source>离某技能起点最近的实体 半径</source>
        <translation>Entity nearest origin: radius</translation>
    </message>
    <message>
        <source>离某技能起点最近的实体 完成</source>
        <translation>Entity nearest origin: done</translation>
    </message>
    <message>
        <source>所有范围内的靠近目标的玩家 启用</source>
        <translation>Players near the target: enable</translation>
    </message>
    <message>
        <source>所有范围内的靠近目标的玩家 半径</source>
        <translation>Players near the target: radius</translation>
    </message>
    <message>
        <source>所有范围内的靠近目标的玩家 完成</source>
        <translation>Players near the target: done</translation>
    </message>
    <message>
        <source>圆锥范围全部实体内每个数值都需要填写！</source>
        <translation>Every cone value must be filled in!</translation>
    </message>
    <message>
        <source>综合目标</source>
        <translation>Compound Targets</translation>
    </message>
    <message>
        <source>圆锥范围全部实体 角度完成</source>
        <translation>Entities in cone: angle done</translation>
    </message>
    <message>
        <source>角度完成</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>目标触发器</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>默认方式</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>触发条件：</source>
        <translation>Condition:</translation>
    </message>
    <message>
        <source>触发条件</source>
        <translation>Trigger condition</translation>
    </message>
    <message>
        <source>值方式</source>
        <translation>With a value</translation>
    </message>
    <message>
        <source>数值：</source>
        <translation>N:</translation>
    </message>
    <message>
        <source>每隔多少Ticks执行一回 启用</source>
        <translation>Run every N Ticks: enable</translation>
    </message>
    <message>
        <source>每隔多少Ticks执行一回 数值</source>
        <translation>Run every N Ticks: value</translation>
    </message>
    <message>
        <source>每隔多少Ticks执行一回 完成</source>
        <translation>Run every N Ticks: done</translation>
    </message>
    <message>
        <source>执行技能名：</source>
        <translation>Skill:</translation>
    </message>
    <message>
        <source>值范围选择标明

如果要使用 “值范围”内的内容，请在文字后方分别选取启用 然后再在编辑框内输入 “数字”
每项（半径,角度，旋转方向）填写好后，必须点完成，不点会失效</source>
        <translation>How “With values” works

To use a row under “With values”, pick On after its text, then type a number in its box.
After filling in each value (radius, angle, rotation) you must pick OK, or it has no effect.</translation>
    </message>
    <message>
        <source>值范围选择标明  如果要使用 “值范围”内的内容，请在文字后方分别选取启用 然后再在编辑框内输入 “数字” 每项（半径,角度，旋转方向）填写好后，必须点完成，不点会失效</source>
        <translation>How “With values” works. To use a row under “With values”, pick On after its text, then type a number in its box. After filling in each value (radius, angle, rotation) you must pick OK, or it has no effect.</translation>
    </message>
    <message>
        <source>目标选择器：</source>
        <translation>Targets:</translation>
    </message>
    <message>
        <source>触发条件类型（可自由编辑）：
触发器后面可以接特定的条件
=10%-90% 0.3 ———— 10%-90%生命值的时候有30%的几率触发
=60% 0.5 ———— 60%生命值的时候有50%的几率触发
&gt;50% 1 ———— 大于50%生命值的时候有100%的几率触发
&lt;30% 0.9 ———— 小于30%生命值的时候有90%的几率触发
</source>
        <translation>Conditions (free to edit) can follow the trigger:
=10%-90% 0.3 — 30% chance at 10%-90% health
=60% 0.5 — 50% chance at 60% health
&gt;50% 1 — 100% chance above 50% health
&lt;30% 0.9 — 90% chance below 30% health</translation>
    </message>
    <message>
        <source>触发条件类型（可自由编辑）： 触发器后面可以接特定的条件 =10%-90% 0.3 ———— 10%-90%生命值的时候有30%的几率触发 =60% 0.5 ———— 60%生命值的时候有50%的几率触发 &gt;50% 1 ———— 大于50%生命值的时候有100%的几率触发 &lt;30% 0.9 ———— 小于30%生命值的时候有90%的几率触发 </source>
        <translation>Conditions (free to edit) can follow the trigger: =10%-90% 0.3 — 30% chance at 10%-90% health. =60% 0.5 — 50% chance at 60% health. &gt;50% 1 — 100% chance above 50% health. &lt;30% 0.9 — 90% chance below 30% health.</translation>
    </message>
    <message>
        <source>目标触发器：</source>
        <translation>Trigger:</translation>
    </message>
    <message>
        <source>每隔多少Ticks执行一回:</source>
        <translation>Run every N Ticks:</translation>
    </message>
    <message>
        <source>使用方式：
选择一条完整的路径（执行技能名+1条目标选择器+1条目标触发器）
例.
技能名：霹雳斩
目标选择器：单体目标--&gt;选择距离最近的玩家 半径 10 ----&gt;目标触发器 当玩家右键时</source>
        <translation>How to use:
Choose one complete path (skill + 1 target selector + 1 trigger).
E.g. Skill: Thunder Slash
Targets: Single --&gt; Nearest player, radius 10 ----&gt;
Trigger: When the player right-clicks</translation>
    </message>
    <message>
        <source>使用方式： 选择一条完整的路径（执行技能名+1条目标选择器+1条目标触发器） 例. 技能名：霹雳斩 目标选择器：单体目标--&gt;选择距离最近的玩家 半径 10 ----&gt;目标触发器 当玩家右键时</source>
        <translation>How to use: choose one complete path (skill + 1 target selector + 1 trigger). E.g. Skill: Thunder Slash. Targets: Single --&gt; Nearest player, radius 10 ----&gt; Trigger: When the player right-clicks.</translation>
    </message>
    <message>
        <source>执行技能名</source>
        <translation>Skill to run</translation>
    </message>
    <message>
        <source>单体目标 默认范围</source>
        <translation>Single target presets</translation>
    </message>
    <message>
        <source>选择触发者为目标</source>
        <translation>The triggering entity</translation>
    </message>
    <message>
        <source>选择狼的主人</source>
        <translation>The wolf&apos;s owner</translation>
    </message>
    <message>
        <source>选择怪物的主人</source>
        <translation>The mob&apos;s owner</translation>
    </message>
    <message>
        <source>选择怪物骑着的目标</source>
        <translation>The mob&apos;s mount</translation>
    </message>
    <message>
        <source>选择召唤此怪物的目标</source>
        <translation>The mob&apos;s summoner</translation>
    </message>
    <message>
        <source>选择骑着怪物的目标</source>
        <translation>The mob&apos;s rider</translation>
    </message>
    <message>
        <source>选择距离最近的玩家 半径</source>
        <translation>Nearest player: radius</translation>
    </message>
    <message>
        <source>目标触发器 默认方式</source>
        <translation>Trigger presets</translation>
    </message>
    <message>
        <source>当怪物被右键时</source>
        <translation>When the mob is right-clicked</translation>
    </message>
    <message>
        <source>苦力怕爆炸时</source>
        <translation>When a creeper explodes</translation>
    </message>
    <message>
        <source>末影人传送时</source>
        <translation>When an enderman teleports</translation>
    </message>
    <message>
        <source>当怪物射击时</source>
        <translation>When the mob shoots</translation>
    </message>
    <message>
        <source>在攻击时</source>
        <translation>When attacking</translation>
    </message>
    <message>
        <source>在玩家受伤时</source>
        <translation>When the player is hurt</translation>
    </message>
    <message>
        <source>当玩家射出弓箭时</source>
        <translation>When the player shoots a bow</translation>
    </message>
    <message>
        <source>当玩家射箭击中实体时</source>
        <translation>When an arrow hits an entity</translation>
    </message>
    <message>
        <source>当玩家重生或登陆服务器时</source>
        <translation>When respawning or logging in</translation>
    </message>
    <message>
        <source>当玩家消耗物品时(食物，药水)</source>
        <translation>When the player eats or drinks</translation>
    </message>
    <message>
        <source>当玩家使用喷溅型药水时</source>
        <translation>When using a splash potion</translation>
    </message>
    <message>
        <source>当实体死亡时</source>
        <translation>When the entity dies</translation>
    </message>
    <message>
        <source>当玩家左键时</source>
        <translation>When the player left-clicks</translation>
    </message>
    <message>
        <source>当玩家右键时</source>
        <translation>When the player right-clicks</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Combine</translation>
    </message>
</context>
<context>
    <name>SlipFix</name>
    <message>
        <source>改成半角（第 %1 行）</source>
        <translation>Make half-width (line %1)</translation>
    </message>
    <message numerus="yes">
        <source>改成半角（%n 行）</source>
        <translation>
            <numerusform>Make half-width (%n line)</numerusform>
            <numerusform>Make half-width (%n lines)</numerusform>
        </translation>
    </message>
    <message>
        <source>第 %1 行改成：%2</source>
        <translation>Line %1 becomes: %2</translation>
    </message>
</context>
<context>
    <name>UnkeptWorkPrompt</name>
    <message>
        <source>内容未能保留</source>
        <translation>Work not kept</translation>
    </message>
    <message>
        <source>输出框最后的修改未能保留（%1），关闭后将会丢失。要先保存到文件吗？</source>
        <translation>The last change to the output box could not be kept (%1) and will be lost when the window closes. Save it to a file first?</translation>
    </message>
    <message>
        <source>保存到文件…</source>
        <translation>Save to a file…</translation>
    </message>
    <message>
        <source>仍然关闭</source>
        <translation>Close anyway</translation>
    </message>
    <message>
        <source>不关闭</source>
        <translation>Don&apos;t close</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>第 %1 行第 %2 列：%3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>可以粘贴：%n 个物品</source>
        <translation>
            <numerusform>Ready to paste: %n item</numerusform>
            <numerusform>Ready to paste: %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>可以粘贴：%n 个物品，%1 个提醒</source>
        <translation>
            <numerusform>Ready to paste: %n item, %1 warning(s)</numerusform>
            <numerusform>Ready to paste: %n items, %1 warning(s)</numerusform>
        </translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>……还有 %n 个提醒：按 %1 列出全部。</source>
        <translation>
            <numerusform>…and %n more warning: %1 lists them all.</numerusform>
            <numerusform>…and %n more warnings: %1 lists them all.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerdictLine</name>
    <message>
        <source>检查结果：%1</source>
        <translation>Check result: %1</translation>
    </message>
</context>
<context>
    <name>WholeFileCheck</name>
    <message>
        <source>问题和提醒列表</source>
        <translation>Problems and Warnings List</translation>
    </message>
    <message>
        <source>转到物品…</source>
        <translation>Go to Item…</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
</context>
</TS>
