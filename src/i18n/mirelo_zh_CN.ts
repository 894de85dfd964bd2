<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>app</name>
    <message>
        <source>Turns a picture into the Counter-Strike menu background.</source>
        <translation>将图片制作成 Counter-Strike 的菜单背景。</translation>
    </message>
    <message>
        <source>The picture to start with, loaded as &quot;Load Image&quot; does.</source>
        <translation>启动时加载的图片，效果与“加载图片”相同。</translation>
    </message>
</context>
<context>
    <name>background</name>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>已有同名文件夹占用了该名称</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>该文件夹不存在</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>它不是文件夹</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>其所在的文件夹不存在</translation>
    </message>
    <message>
        <source>Cannot write the HD background: no picture has been loaded. Load a picture first.</source>
        <translation>无法写入高清背景：尚未加载图片。请先加载一张图片。</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is missing.</source>
        <translation>无法读取 &quot;%1&quot; 中的背景：缺少图块 &quot;%2&quot;。</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is %3 × %4 pixels, not %5 × %6.</source>
        <translation>无法读取 &quot;%1&quot; 中的背景：图块 &quot;%2&quot; 为 %3 × %4 像素，而不是 %5 × %6。</translation>
    </message>
    <message>
        <source>Cannot write the background: no picture has been loaded. Load a picture first.</source>
        <translation>无法写入背景：尚未加载图片。请先加载一张图片。</translation>
    </message>
    <message>
        <source>Cannot write the background: the picture is %1 × %2 pixels, not 800 × 600.</source>
        <translation>无法写入背景：图片为 %1 × %2 像素，而不是 800 × 600。</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>已于 %2 将背景保存到 &quot;%1&quot;；此文件夹没有保留更早的背景。</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; the background it replaced is kept: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>已于 %2 将背景保存到 &quot;%1&quot;；被替换的背景已保留：可通过“已保留的背景...”将其恢复。</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>已于 %2 将保留的背景恢复到 &quot;%1&quot;；此文件夹没有保留更早的背景。</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; the one it replaced is kept too: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>已于 %2 将保留的背景恢复到 &quot;%1&quot;；被替换的背景也已保留：可通过“已保留的背景...”将其恢复。</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>已于 %2 从 &quot;%1&quot; 所在的游戏中移除 Mirelo 的高清背景；此文件夹没有保留更早的背景。</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; the files it changed are kept: &quot;Kept backgrounds...&quot; brings them back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>已于 %2 从 &quot;%1&quot; 所在的游戏中移除 Mirelo 的高清背景；被更改的文件已保留：可通过“已保留的背景...”将其恢复。</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>已将背景保存到 &quot;%1&quot;；此文件夹没有保留更早的背景。</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; the background it replaced is kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>已将背景保存到 &quot;%1&quot;；被替换的背景已保留：可运行 &apos;mirelo-export --restore &quot;%1&quot;&apos; 将其恢复。</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>已将保留的背景恢复到 &quot;%1&quot;；此文件夹没有保留更早的背景。</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; the one it replaced is kept too: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>已将保留的背景恢复到 &quot;%1&quot;；被替换的背景也已保留：可运行 &apos;mirelo-export --restore &quot;%1&quot;&apos; 将其恢复。</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>已从 &quot;%1&quot; 所在的游戏中移除 Mirelo 的高清背景；此文件夹没有保留更早的背景。</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; the files it changed are kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings them back.</source>
        <translation>已从 &quot;%1&quot; 所在的游戏中移除 Mirelo 的高清背景；被更改的文件已保留：可运行 &apos;mirelo-export --restore &quot;%1&quot;&apos; 将其恢复。</translation>
    </message>
    <message>
        <source>Another save into &quot;%1&quot; is under way, so nothing was written. Try again once it has ended.</source>
        <translation>另一次保存到 &quot;%1&quot; 的操作正在进行，因此未写入任何内容。请在其结束后重试。</translation>
    </message>
    <message>
        <source>Cannot make the lock file &quot;%1&quot; that keeps two saves apart, so nothing was written.</source>
        <translation>无法创建用于隔开两次保存的锁文件 &quot;%1&quot;，因此未写入任何内容。</translation>
    </message>
    <message>
        <source>Cannot write the HD background into &quot;%1&quot;: it goes only into a Counter-Strike game&apos;s cstrike/resource/background folder. Nothing was written.</source>
        <translation>无法将高清背景写入 &quot;%1&quot;：高清背景只能写入 Counter-Strike 游戏的 cstrike/resource/background 文件夹。未写入任何内容。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game&apos;s background folder, so it has no HD background to take out. Nothing was changed.</source>
        <translation>&quot;%1&quot; 不是 Counter-Strike 游戏的背景文件夹，因此没有可移除的高清背景。未作任何更改。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty.</source>
        <translation>&quot;%1&quot; 为空。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 × %3 pixels, not %4 × %5.</source>
        <translation>&quot;%1&quot; 为 %2 × %3 像素，而不是 %4 × %5。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture of %2 × %3 pixels.</source>
        <translation>&quot;%1&quot; 不是 %2 × %3 像素的图片。</translation>
    </message>
    <message>
        <source>Now in the game</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>游戏中当前的背景</translation>
    </message>
    <message>
        <source>The kept set &quot;%1&quot; has no readable list of its files.</source>
        <translation>保留的背景 &quot;%1&quot; 没有可读取的文件列表。</translation>
    </message>
    <message>
        <source>The kept file &quot;%1&quot; is gone.</source>
        <translation>保留的文件 &quot;%1&quot; 已不存在。</translation>
    </message>
    <message>
        <source>Cannot read the kept file &quot;%1&quot;: %2.</source>
        <translation>无法读取保留的文件 &quot;%1&quot;：%2。</translation>
    </message>
    <message>
        <source>Cannot keep a copy of the background in &quot;%1&quot; before replacing it: &quot;%2&quot;: %3. Nothing was replaced.</source>
        <translation>替换前无法保留 &quot;%1&quot; 中背景的副本：&quot;%2&quot;：%3。未替换任何文件。</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>没有数据文件夹</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>无法创建该文件夹</translation>
    </message>
    <message>
        <source>the kept set cannot be put in place</source>
        <translation>无法将保留的背景放回原处</translation>
    </message>
    <message>
        <source>Nothing has been kept for &quot;%1&quot; yet, so there is nothing to put back. The folder was left as it is.</source>
        <translation>尚未为 &quot;%1&quot; 保留任何背景，因此没有可恢复的内容。该文件夹未作改动。</translation>
    </message>
    <message>
        <source>%1 A copy of it is kept before it is replaced, so nothing was replaced.</source>
        <extracomment>%1 is the sentence that says which file cannot be read and why</extracomment>
        <translation>%1替换前必须先保留其副本，因此未替换任何文件。</translation>
    </message>
    <message>
        <source>The background kept on %1 cannot be put back, because it is damaged: %2 The folder &quot;%3&quot; was left as it is.</source>
        <translation>无法恢复保留于 %1 的背景，因为它已损坏：%2 文件夹 &quot;%3&quot; 未作改动。</translation>
    </message>
</context>
<context>
    <name>base</name>
    <message>
        <source>the system could not put the file on the disk</source>
        <translation>系统无法将文件写入磁盘</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Not a picture Mirelo reads</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>不是 Mirelo 能读取的图片</translation>
    </message>
    <message>
        <source>A kind Mirelo cannot read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Mirelo 无法读取此类文件</translation>
    </message>
    <message>
        <source>The file is damaged</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>The picture is too large</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>图片过大</translation>
    </message>
    <message>
        <source>Not enough memory to read it</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>内存不足，无法读取</translation>
    </message>
    <message>
        <source>This is a folder</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;the file does not exist&quot;</extracomment>
        <translation>无法读取 &quot;%1&quot;：%2。</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;a folder of that name is in the way&quot;</extracomment>
        <translation>无法写入 &quot;%1&quot;：%2。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two items of a longer list; %2 is the next item</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;a, b and c&quot;; %1 holds every item before the last</extracomment>
        <translation>%1 和 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 lists three items, %n is how many more there are: &quot;a, b, c and 4 more&quot;</extracomment>
        <translation>
            <numerusform>%1 以及其他 %n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>FileName: %1</source>
        <translation>文件名: %1</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>宽度: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>高度: %1</translation>
    </message>
    <message>
        <source>BPP: %1</source>
        <translation>位深度: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>格式: %1</translation>
    </message>
    <message>
        <source>FileSize %1</source>
        <translation>文件大小: %1</translation>
    </message>
    <message>
        <source>ResUnits: %1</source>
        <translation>分辨率单位: %1</translation>
    </message>
    <message>
        <source>ResX: %1</source>
        <translation>水平分辨率: %1</translation>
    </message>
    <message>
        <source>ResY: %1</source>
        <translation>垂直分辨率: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误: %1</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>&quot;%1&quot; holds a whole background, which is the game&apos;s frame already: --frame, --screen and --focus do not apply to it and are ignored.</source>
        <translation>&quot;%1&quot; 是一套完整的背景，本身已是游戏的画面：--frame、--screen 和 --focus 对其不起作用，已忽略。</translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3/12 个图块，%n 个高清背景文件，原始背景，永久保留
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3/12 个图块，%n 个高清背景文件
</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3/12 个图块，原始背景，永久保留
</translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3/12 个图块
</translation>
    </message>
    <message>
        <source>the preview cannot draw text here.</source>
        <translation>预览无法在此处绘制文字。</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>无法编码该图片</translation>
    </message>
    <message>
        <source>The preview &quot;%1&quot; cannot be written: %2.</source>
        <translation>无法写入预览 &quot;%1&quot;：%2。</translation>
    </message>
    <message>
        <source>Kept for %1 in %2:
</source>
        <translation>为 %1 保留的背景（位于 %2）：
</translation>
    </message>
    <message>
        <source>  nothing yet
</source>
        <translation>  暂无
</translation>
    </message>
    <message>
        <source>The game of &quot;%1&quot; has no HD background of Mirelo&apos;s to take out; nothing was changed.
</source>
        <translation>&quot;%1&quot; 所在的游戏中没有可移除的 Mirelo 高清背景；未作任何更改。
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>A warning printed after the program&apos;s name; %1 is what is wrong</extracomment>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>A note printed after the program&apos;s name</extracomment>
        <translation>提示: %1</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>错误 %1：%2</translation>
    </message>
    <message>
        <source>Try &apos;mirelo-export --help&apos; for more information.</source>
        <translation>运行 &apos;mirelo-export --help&apos; 获取更多信息。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be combined with another action</source>
        <translation>&apos;%1&apos; 不能与其他操作同时使用</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项 &apos;%1&apos; 需要一个值</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--game&apos; needs a DIR</source>
        <translation>选项 &apos;--game&apos; 需要一个 DIR</translation>
    </message>
    <message>
        <source>option &apos;--preview&apos; needs a FILE</source>
        <translation>选项 &apos;--preview&apos; 需要一个 FILE</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;--hd&apos;: expected WxH in whole numbers, at least 640x480, or off</source>
        <translation>选项 &apos;--hd&apos; 的值 &apos;%1&apos; 无效：应为整数形式的 WxH（至少 640x480），或 off</translation>
    </message>
    <message>
        <source>expected stretch, fill or fit</source>
        <translation>应为 stretch、fill 或 fit</translation>
    </message>
    <message>
        <source>expected W:H in whole numbers, from 1:4 to 4:1</source>
        <translation>应为整数形式的 W:H，范围从 1:4 到 4:1</translation>
    </message>
    <message>
        <source>expected a number from 1 to 8</source>
        <translation>应为 1 到 8 之间的数字</translation>
    </message>
    <message>
        <source>expected X,Y, each from 0 to 1</source>
        <translation>应为 X,Y，每个值在 0 到 1 之间</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;: %3</source>
        <translation>选项 &apos;%2&apos; 的值 &apos;%1&apos; 无效：%3</translation>
    </message>
    <message>
        <source>&apos;--focus&apos; needs &apos;--frame fill&apos;: only fill centres on a point</source>
        <translation>&apos;--focus&apos; 需要 &apos;--frame fill&apos;：只有 fill 会围绕一个点居中</translation>
    </message>
    <message>
        <source>&apos;--zoom&apos; needs &apos;--frame fill&apos;: only fill zooms into the picture</source>
        <translation>&apos;--zoom&apos; 需要 &apos;--frame fill&apos;：只有 fill 会放大图片</translation>
    </message>
    <message>
        <source>&apos;--screen %1&apos; disagrees with &apos;--hd %2&apos;, whose shape it is</source>
        <translation>&apos;--screen %1&apos; 与 &apos;--hd %2&apos; 不符，屏幕比例应与后者一致</translation>
    </message>
    <message>
        <source>&apos;--list-games&apos; takes no names and no other option</source>
        <translation>&apos;--list-games&apos; 不接受名称，也不能与其他选项同时使用</translation>
    </message>
    <message numerus="yes">
        <source>expected a PICTURE and at most one FOLDER, got %n name(s)</source>
        <translation>
            <numerusform>应为一个 PICTURE 和至多一个 FOLDER，但给出了 %n 个名称</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;--hd off&apos; takes at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>&apos;--hd off&apos; 最多接受一个 FOLDER，但给出了 %n 个名称</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>最多应为一个 FOLDER，但给出了 %n 个名称</numerusform>
        </translation>
    </message>
    <message>
        <source>name either a FOLDER or the game with &apos;--game&apos;, not both</source>
        <translation>请指定 FOLDER 或用 &apos;--game&apos; 指定游戏，不能同时指定两者</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game folder: name the cstrike folder that holds liblist.gam, or the Half-Life folder above it.</source>
        <translation>&quot;%1&quot; 不是 Counter-Strike 游戏文件夹：请指定含有 liblist.gam 的 cstrike 文件夹，或其上一级的 Half-Life 文件夹。</translation>
    </message>
    <message>
        <source>%1
Name the FOLDER, or the game folder with --game DIR.</source>
        <extracomment>%1 says that no game was found and where it was looked for</extracomment>
        <translation>%1
请指定 FOLDER，或用 --game DIR 指定游戏文件夹。</translation>
    </message>
    <message>
        <source>&apos;--hd&apos; needs a game, and &quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it. Nothing was written.</source>
        <translation>&apos;--hd&apos; 需要一个游戏，但 &quot;%1&quot; 不在任何 Counter-Strike 安装中：其内部及上级都没有含 liblist.gam 的 cstrike 文件夹。未写入任何内容。</translation>
    </message>
    <message>
        <source>no Counter-Strike installation found. Steam was looked for in:
  %1</source>
        <translation>未找到 Counter-Strike 安装。已在以下位置查找 Steam：
  %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it.</source>
        <translation>&quot;%1&quot; 不在任何 Counter-Strike 安装中：其内部及上级都没有含 liblist.gam 的 cstrike 文件夹。</translation>
    </message>
    <message>
        <source>Framed for a %1 screen: the game in &quot;%2&quot; runs at %3 × %4 (%5, &quot;%6&quot;). --screen W:H frames for another.</source>
        <extracomment>%1 a screen shape (&quot;16:10&quot;), %2 a folder, %3 × %4 the resolution, %5 where it was read (&quot;the game&apos;s settings&quot;, &quot;the launch options&quot;), %6 the file</extracomment>
        <translation>已按 %1 屏幕制作画面：&quot;%2&quot; 中的游戏以 %3 × %4 运行（%5，&quot;%6&quot;）。可用 --screen W:H 为其他屏幕制作。</translation>
    </message>
    <message>
        <source>Framed for a 4:3 screen: the resolution the game in &quot;%1&quot; runs at is not known. --screen W:H names the player&apos;s.</source>
        <translation>已按 4:3 屏幕制作画面：不知道 &quot;%1&quot; 中的游戏以何种分辨率运行。可用 --screen W:H 指定玩家的屏幕比例。</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Counter-Strike installations; this works on the first, &quot;%1&quot; (%2). Name another with --game DIR (--list-games lists them).</source>
        <translation>
            <numerusform>找到 %n 个 Counter-Strike 安装；此次使用第一个 &quot;%1&quot;（%2）。可用 --game DIR 指定其他安装（--list-games 会列出它们）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Xash3D FWGS was looked for in:
  %1</source>
        <translation>已在以下位置查找 Xash3D FWGS：
  %1</translation>
    </message>
    <message>
        <source>Wine prefixes looked in:
  %1</source>
        <translation>已查找的 Wine 前缀：
  %1</translation>
    </message>
    <message>
        <source>Usage: mirelo-export [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
       mirelo-export [FRAMING] [--game DIR] [--quiet] [--] FOLDER_WITH_TILES [FOLDER]
       mirelo-export --hd WxH [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
       mirelo-export --hd off [--game DIR] [--quiet] [FOLDER]
       mirelo-export --check | --restore | --restore-original | --backups [--game DIR] [FOLDER]
       mirelo-export --preview FILE.png [--hd WxH] [FRAMING] [--game DIR] [--] PICTURE [FOLDER]
       mirelo-export --list-games
Writes the twelve Counter-Strike menu background tiles (800_&lt;row&gt;_&lt;column&gt;_loading.tga)
made from PICTURE into FOLDER, all or nothing. A picture that is not 800 x 600 pixels
is framed to that size first (stretched, unless --frame says otherwise); a folder holding
the twelve tiles is read as the one picture they make. Files of those names are
replaced; no other file in FOLDER is touched, and the files a save replaces are kept
first in Mirelo&apos;s data folder. Without FOLDER the tiles go to cstrike/resource/background
of the first Counter-Strike installation found (Steam&apos;s, then Xash3D FWGS&apos;s, then those
under Wine; the folder is created if missing). A save or a restore prints one line on
standard output naming the folder (unless --quiet). After it, what would stop the game
from showing the tiles is reported on standard error as lines starting
&apos;mirelo-export: warning:&apos;, as is damage the picture loaded with. A folder of tiles is
the game&apos;s frame already: FRAMING does not apply to it.

FRAMING: the game stretches its 800 x 600 frame over the whole screen; the frame is made
for the player&apos;s screen shape so that the picture keeps its proportions there:
  --frame stretch     the whole picture, its proportions not kept (the default)
  --frame fill        the largest part of the picture of the screen&apos;s shape
  --frame fit         the whole picture, with black bars to the screen&apos;s shape
  --screen W:H        the screen&apos;s shape, from 1:4 to 4:1 (default: the shape of the
                      resolution the game runs at, when its files say it; else 4:3)
  --focus X,Y         the point that fill centres on, as fractions of the picture&apos;s
                      width and height, 0,0 the top left (default 0.5,0.5); only
                      with --frame fill
  --zoom Z            how far fill zooms into the picture, from 1 (its largest part of
                      the screen&apos;s shape) to 8 (a part 8 times narrower and lower),
                      around the focus; decimals allowed; only with --frame fill

HD: the game draws a sharp high-resolution background when cstrike&apos;s liblist.gam says
hd_background &quot;1&quot;:
  --hd WxH            also write Mirelo&apos;s HD background for a W x H screen (the screen&apos;s
                      shape is then W:H; at least 640x480; above 3840x1600 the largest
                      size of that shape within it): its tiles mirelo_hd_&lt;row&gt;_&lt;column&gt;.tga
                      beside the twelve, cstrike/resource/HD_BackgroundLayout.txt and
                      HD_BackgroundLoadingLayout.txt, and the flag in liblist.gam, in one
                      save, kept first like any save. Needs a game: the one found, --game,
                      or a FOLDER inside one; the files go into that game. While Mirelo&apos;s
                      HD background is in force, every save writes it too.
  --hd off            take Mirelo&apos;s HD background and the flag line out again, kept first
                      (one line on standard output says so, as after a save)

  --game DIR          the game to write into (or work on): a cstrike folder holding
                      liblist.gam, or the Half-Life (or Xash3D FWGS) folder above it,
                      of Steam, Xash3D FWGS, Wine or a copy of its own
  --list-games        print every installation found, one a line: its cstrike folder,
                      its kind and the resolution it runs at (WxH, or unknown), apart
                      by tabs
  --check             write nothing; check FOLDER (or the game&apos;s background folder)
  --restore           put back the files that the last save into FOLDER replaced
  --restore-original  put back the first files ever kept for FOLDER
  --backups           list the sets kept for FOLDER, newest first
  --quiet             print nothing on standard output after a save or a restore, nor
                      the note on the screen a frame was made for
  --preview FILE.png  write no tiles; write the player&apos;s screen (of the --screen shape,
                      1920 pixels wide; with --hd WxH, W x H pixels and the HD
                      background) as a save would make it, with the game&apos;s main menu
                      drawn over the picture, as a PNG picture: the menu of the game
                      FOLDER lies in, else of --game DIR, else of the game found, else
                      the stock one
  --help              show this text and exit
  --version           show the version and exit
  --                  treat every following argument as a name, even one starting
                      with a dash
Options that take a value take it as the next argument or after &apos;=&apos; (--frame=fill).

Exit status: 0 written (or checked, or listed), 1 the picture or the folder failed, no
game was found, the game cannot draw the HD background asked for, or nothing is kept
to put back, 2 wrong usage. Warnings do not change it.
</source>
        <extracomment>mirelo-export --help. Option names, values such as stretch or off, words in capitals and file names stay as they are; keep lines within 80 characters</extracomment>
        <translation>用法： mirelo-export [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
       mirelo-export [FRAMING] [--game DIR] [--quiet] [--] FOLDER_WITH_TILES [FOLDER]
       mirelo-export --hd WxH [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
       mirelo-export --hd off [--game DIR] [--quiet] [FOLDER]
       mirelo-export --check | --restore | --restore-original | --backups [--game DIR] [FOLDER]
       mirelo-export --preview FILE.png [--hd WxH] [FRAMING] [--game DIR] [--] PICTURE [FOLDER]
       mirelo-export --list-games
用 PICTURE 生成 Counter-Strike 菜单背景的十二个图块（800_&lt;row&gt;_&lt;column&gt;_loading.tga）
并写入 FOLDER：要么全部写入，要么一个也不写。不是 800 x 600 像素的图片会先适配到该
尺寸（默认拉伸，除非 --frame 另有指定）；含有这十二个图块的文件夹会作为它们拼成的
一张图片读取。同名文件会被替换；FOLDER 中的其他文件不受影响，且保存所替换的文件会
先保留在 Mirelo 的数据文件夹中。未指定 FOLDER 时，图块写入找到的第一个 Counter-Strike
安装（依次为 Steam 的、Xash3D FWGS 的、Wine 下的）的 cstrike/resource/background
（该文件夹不存在时会自动创建）。保存或恢复后会在标准输出上打印一行，注明所用的文件夹
（除非指定了 --quiet）。随后，凡是会使游戏无法显示这些图块的问题，以及加载图片时发现的
损坏，都会在标准错误上以 &apos;mirelo-export: 警告:&apos; 开头的行报告。图块文件夹本身已是游戏的
画面：FRAMING 对其不起作用。

FRAMING：游戏会把 800 x 600 的画面拉伸到整个屏幕；画面按玩家的屏幕比例制作，
使图片在屏幕上保持原有比例：
  --frame stretch     完整图片，不保持比例（默认）
  --frame fill        图片中符合屏幕比例的最大部分
  --frame fit         完整图片，用黑边补足到屏幕比例
  --screen W:H        屏幕比例，从 1:4 到 4:1（默认：游戏文件中注明了其运行分辨率时，
                      取该分辨率的比例；否则为 4:3）
  --focus X,Y         fill 居中所围绕的点，以图片宽度和高度的比例表示，
                      0,0 为左上角（默认 0.5,0.5）；仅用于 --frame fill
  --zoom Z            fill 放大图片的程度，从 1（图片中符合屏幕比例的最大部分）
                      到 8（宽和高都缩小为 1/8 的部分），以焦点为中心；可用小数；
                      仅用于 --frame fill

HD：当 cstrike 的 liblist.gam 中写有 hd_background &quot;1&quot; 时，游戏会绘制清晰的
高分辨率背景：
  --hd WxH            同时为 W x H 的屏幕写入 Mirelo 的高清背景（屏幕比例随之为
                      W:H；至少 640x480；超过 3840x1600 时取其范围内该比例的最大
                      尺寸）：包括其图块 mirelo_hd_&lt;row&gt;_&lt;column&gt;.tga（与那十二个
                      图块放在一起）、cstrike/resource/HD_BackgroundLayout.txt 和
                      HD_BackgroundLoadingLayout.txt，以及 liblist.gam 中的开关，
                      一次保存完成，并像任何保存一样先保留原文件。需要一个游戏：
                      找到的游戏、--game 指定的游戏，或 FOLDER 所在的游戏；文件
                      写入该游戏。只要 Mirelo 的高清背景仍在生效，每次保存都会
                      同时写入它。
  --hd off            再次移除 Mirelo 的高清背景和开关行，同样先保留原文件
                      （与保存后一样，会在标准输出上打印一行说明）

  --game DIR          要写入（或操作）的游戏：含有 liblist.gam 的 cstrike 文件夹，
                      或其上一级的 Half-Life（或 Xash3D FWGS）文件夹，可来自 Steam、
                      Xash3D FWGS、Wine，或是单独的副本
  --list-games        打印找到的每个安装，每行一个：其 cstrike 文件夹、类型和运行
                      分辨率（WxH，或 unknown），以制表符分隔
  --check             不写入任何内容；检查 FOLDER（或游戏的背景文件夹）
  --restore           恢复上一次保存到 FOLDER 时被替换的文件
  --restore-original  恢复最早为 FOLDER 保留的文件
  --backups           列出为 FOLDER 保留的背景，最新的在前
  --quiet             保存或恢复后不在标准输出上打印任何内容，也不打印说明画面是为
                      哪种屏幕制作的提示
  --preview FILE.png  不写入图块；而是把保存后玩家屏幕的样子（--screen 指定的比例，
                      宽 1920 像素；使用 --hd WxH 时为 W x H 像素并含高清背景）
                      写成 PNG 图片，并在图片上绘制游戏的主菜单：菜单取自 FOLDER
                      所在的游戏，否则取自 --game DIR，否则取自找到的游戏，否则
                      使用默认菜单
  --help              显示此帮助并退出
  --version           显示版本并退出
  --                  将之后的所有参数都视为名称，即使以短横线开头
需要取值的选项，其值可作为下一个参数，或写在 &apos;=&apos; 之后（--frame=fill）。

退出状态：0 已写入（或已检查、已列出）；1 图片或文件夹出错、未找到游戏、游戏无法绘制
所要求的高清背景，或没有可恢复的保留文件；2 用法错误。警告不影响退出状态。
</translation>
    </message>
</context>
<context>
    <name>framing</name>
    <message>
        <source>This picture is %1 and the screen %2: Stretch widens it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>此图片比例为 %1，屏幕为 %2：“拉伸”会使其变宽；“填充”或“适应”会保持其比例</translation>
    </message>
    <message>
        <source>This picture is %1 and the screen %2: Stretch narrows it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>此图片比例为 %1，屏幕为 %2：“拉伸”会使其变窄；“填充”或“适应”会保持其比例</translation>
    </message>
</context>
<context>
    <name>frmKeptBackgrounds</name>
    <message>
        <source>Nothing has been kept for this folder yet. Every save keeps the background it replaces, and it is listed here.</source>
        <translation>此文件夹尚未保留任何背景。每次保存都会保留被替换的背景，并在此处列出。</translation>
    </message>
</context>
<context>
    <name>frmSaveImage</name>
    <message>
        <source>Select a dir to output your background file to. For the background to be displayed it must be saved to (or copied to) the CS sub dir resource\background. eg c:\Program Files\steam\steamApp\&lt;your_email&gt;\counter-strike \cstrike\resource\background  NOTE: The current background file WILL be overwritten without wanring.</source>
        <extracomment>The save dialog&apos;s instructions, shown in a box of about 30 characters by 10 lines</extracomment>
        <translation>选择要输出背景文件的目录。要让背景显示出来，必须将其保存（或复制）到 CS 的子目录 resource\background，例如 c:\Program Files\steam\steamApp\&lt;your_email&gt;\counter-strike \cstrike\resource\background  注意：当前的背景文件将被直接覆盖，不会另行提示。</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>主菜单可能无法完全按适配的样子显示新背景：其布局文件 &quot;%1&quot; 混用了绘制模式，部分图块为 &quot;scaled&quot;，其余则不是；Mirelo 按多数图块的模式适配图片（拉伸铺满屏幕）。</translation>
    </message>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>主菜单可能无法完全按适配的样子显示新背景：其布局文件 &quot;%1&quot; 混用了绘制模式，部分图块为 &quot;scaled&quot;，其余则不是；Mirelo 按多数图块的模式适配图片（覆盖整个屏幕）。</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>加载画面可能无法完全按适配的样子显示新背景：其布局文件 &quot;%1&quot; 混用了绘制模式，部分图块为 &quot;scaled&quot;，其余则不是；Mirelo 按多数图块的模式适配图片（拉伸铺满屏幕）。</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>加载画面可能无法完全按适配的样子显示新背景：其布局文件 &quot;%1&quot; 混用了绘制模式，部分图块为 &quot;scaled&quot;，其余则不是；Mirelo 按多数图块的模式适配图片（覆盖整个屏幕）。</translation>
    </message>
    <message>
        <source>The game has no layout for it: neither &quot;%1&quot; nor &quot;%2&quot; exists.</source>
        <translation>游戏没有它的布局文件：&quot;%1&quot; 和 &quot;%2&quot; 都不存在。</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>其布局文件 &quot;%1&quot; 无法读取（%2）。</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; does not draw the saved tiles at their places: %2.</source>
        <translation>其布局文件 &quot;%1&quot; 没有在正确位置绘制保存的图块：%2。</translation>
    </message>
    <message>
        <source>%1 Mirelo never changes the files in valve; a standard layout saved as &quot;%2&quot; would be read in its place.</source>
        <extracomment>%1 says what the layout file does wrong; %2 is the path a standard layout would take</extracomment>
        <translation>%1Mirelo 从不更改 valve 中的文件；若将标准布局保存为 &quot;%2&quot;，游戏会改为读取它。</translation>
    </message>
    <message>
        <source>The main menu will not show the new background; the loading screen will. %1</source>
        <translation>主菜单不会显示新背景；加载画面则会显示。%1</translation>
    </message>
    <message>
        <source>The main menu will not show the new background. %1</source>
        <translation>主菜单不会显示新背景。%1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background; the loading screen will. %1</source>
        <translation>主菜单可能不会显示新背景；加载画面则会显示。%1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background. %1</source>
        <translation>主菜单可能不会显示新背景。%1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background; the main menu will. %1</source>
        <translation>加载画面不会显示新背景；主菜单则会显示。%1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background. %1</source>
        <translation>加载画面不会显示新背景。%1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background; the main menu will. %1</source>
        <translation>加载画面可能不会显示新背景；主菜单则会显示。%1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background. %1</source>
        <translation>加载画面可能不会显示新背景。%1</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show a tile from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds a tile of the same name (%2).</source>
        <extracomment>%1 is a folder of the game, %2 the tile&apos;s file name</extracomment>
        <translation>主菜单和加载画面将显示 &quot;%1&quot; 中的一个图块，而不是新背景的图块：游戏会先于 cstrike 查找该文件夹，而其中有一个同名图块（%2）。</translation>
    </message>
    <message numerus="yes">
        <source>The main menu and the loading screen will show %n tiles from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds %n tiles of the same names (%2).</source>
        <extracomment>%1 is a folder of the game, %2 lists the tiles&apos; file names</extracomment>
        <translation>
            <numerusform>主菜单和加载画面将显示 &quot;%1&quot; 中的 %n 个图块，而不是新背景的图块：游戏会先于 cstrike 查找该文件夹，而其中有 %n 个同名图块（%2）。</numerusform>
        </translation>
    </message>
    <message>
        <source>The game will not show the new background: it was saved into &quot;%1&quot;, but this game reads its menu background from &quot;%2&quot;.</source>
        <translation>游戏不会显示新背景：它已保存到 &quot;%1&quot;，但此游戏从 &quot;%2&quot; 读取菜单背景。</translation>
    </message>
    <message>
        <source>%1 Whether the game uses its HD layouts is not known.</source>
        <extracomment>%1 says why liblist.gam cannot be read</extracomment>
        <translation>%1无法确定游戏是否使用其高清布局。</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show Half-Life&apos;s own picture from &quot;%1&quot;, not the new background: cstrike&apos;s liblist.gam turns the high-resolution background on (hd_background &quot;1&quot;), and cstrike has no high-resolution layout of its own.</source>
        <translation>主菜单和加载画面将显示 &quot;%1&quot; 中 Half-Life 自带的图片，而不是新背景：cstrike 的 liblist.gam 开启了高分辨率背景（hd_background &quot;1&quot;），而 cstrike 自己没有高分辨率布局。</translation>
    </message>
    <message>
        <source>%1 The HD background needs it changed, so nothing was written.</source>
        <extracomment>%1 says why liblist.gam cannot be read or changed</extracomment>
        <translation>%1高清背景需要修改该文件，因此未写入任何内容。</translation>
    </message>
    <message>
        <source>The game draws HD backgrounds of at most %1 × %2 pixels, so the HD background is made at %3 × %4 for the %5 × %6 screen; the game scales it up.</source>
        <translation>游戏绘制的高清背景最大为 %1 × %2 像素，因此为 %5 × %6 的屏幕制作 %3 × %4 的高清背景，由游戏将其放大。</translation>
    </message>
    <message>
        <source>a copy outside Steam</source>
        <translation>Steam 之外的副本</translation>
    </message>
    <message>
        <source>Wine (prefix %1)</source>
        <translation>Wine 前缀 %1</translation>
    </message>
    <message>
        <source>an older Half-Life engine</source>
        <translation>较旧的 Half-Life 引擎</translation>
    </message>
    <message>
        <source>Half-Life&apos;s engine</source>
        <translation>Half-Life 的引擎</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no &quot;libraryfolders&quot; block.</source>
        <translation>已跳过 &quot;%1&quot;：其中没有 &quot;libraryfolders&quot; 块。</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: a file of that name is in the way.</source>
        <translation>无法创建文件夹 &quot;%1&quot;：已有同名文件占用了该名称。</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>无法创建文件夹 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>it is laid out for %1, not 800 × 600</source>
        <translation>它是为 %1 而不是 800 × 600 布局的</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <extracomment>A file the layout draws: %1 is its path in the game, %2 and %3 where its top left corner is</extracomment>
        <translation>位于 %2 %3 的 %1</translation>
    </message>
    <message>
        <source>%1 a second time</source>
        <extracomment>%1 is a tile&apos;s path in the game, drawn twice by the layout</extracomment>
        <translation>再次绘制 %1</translation>
    </message>
    <message>
        <source>it draws no tiles at all</source>
        <translation>它没有绘制任何图块</translation>
    </message>
    <message>
        <source>it draws %1 instead</source>
        <translation>它改为绘制 %1</translation>
    </message>
    <message>
        <source>it leaves out %1</source>
        <translation>它漏掉了 %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two things wrong with a layout file, each a clause such as &quot;it draws no tiles at all&quot;</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>every backup name is taken</source>
        <translation>所有备份文件名都已被占用</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A file&apos;s path in quotes, as the language quotes a path in a sentence</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old file as %2. Replace it?</source>
        <extracomment>%1 is a layout file&apos;s path, %2 the name its old content is kept under</extracomment>
        <translation>Mirelo 可以用标准布局（在正确位置绘制十二个图块）替换 %1，并将原文件另存为 %2。要替换吗？</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old files as %2. Replace them?</source>
        <extracomment>%1 lists layout files, %2 the names their old contents are kept under, in the same order</extracomment>
        <translation>Mirelo 可以用标准布局（在正确位置绘制十二个图块）替换 %1，并将原文件分别另存为 %2。要替换这些文件吗？</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>无法保留 &quot;%1&quot; 的副本：%2。该文件未作改动。</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>无法替换 &quot;%1&quot;：%2。该文件未作改动。</translation>
    </message>
    <message>
        <source>the launch options</source>
        <extracomment>Where the game&apos;s resolution was read</extracomment>
        <translation>启动选项</translation>
    </message>
    <message>
        <source>the game&apos;s settings</source>
        <translation>游戏设置</translation>
    </message>
    <message>
        <source>the launch options and the game&apos;s settings</source>
        <translation>启动选项和游戏设置</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2.</source>
        <translation>已跳过 &quot;%1&quot;：%2。</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>无法读取（%1）</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>它大于 %1 MiB</translation>
    </message>
    <message>
        <source>line %1 holds binary data, not text</source>
        <translation>第 %1 行包含二进制数据，而不是文本</translation>
    </message>
    <message>
        <source>it ends inside a quoted string that starts on line %1</source>
        <translation>文件在第 %1 行开始的带引号字符串中途结束</translation>
    </message>
    <message>
        <source>it ends before the block &quot;%1&quot; opened on line %2 is closed</source>
        <translation>文件在第 %2 行打开的块 &quot;%1&quot; 关闭前就结束了</translation>
    </message>
    <message>
        <source>line %1 has a &quot;}&quot; that closes no block</source>
        <translation>第 %1 行的 &quot;}&quot; 没有对应的块</translation>
    </message>
    <message>
        <source>line %1 opens a block that has no name</source>
        <translation>第 %1 行打开了一个没有名称的块</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; on line %2 has no value</source>
        <translation>第 %2 行的键 &quot;%1&quot; 没有值</translation>
    </message>
    <message>
        <source>it ends in the middle of a UTF-16 character</source>
        <translation>文件在一个 UTF-16 字符中间结束</translation>
    </message>
    <message>
        <source>it is not UTF-16 text</source>
        <translation>它不是 UTF-16 文本</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n seconds: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>在 &quot;%1&quot; 中查找游戏 %n 秒后已停止：其中的内容超出了 Mirelo 的搜索范围。可以直接指定该处的游戏副本。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n folders: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>在 &quot;%1&quot; 中查找了 %n 个文件夹后已停止查找游戏：其中的内容超出了 Mirelo 的搜索范围。可以直接指定该处的游戏副本。</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a registry file (it does not start with &quot;WINE REGISTRY Version 2&quot;, &quot;REGEDIT4&quot; or &quot;Windows Registry Editor Version 5.00&quot;)</source>
        <translation>它不是注册表文件（未以 &quot;WINE REGISTRY Version 2&quot;、&quot;REGEDIT4&quot; 或 &quot;Windows Registry Editor Version 5.00&quot; 开头）</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>它包含二进制数据，而不是文本</translation>
    </message>
    <message>
        <source>Cannot write an HD background into the game in &quot;%1&quot;: its engine draws none (Half-Life&apos;s own HD layout, valve/resource/HD_BackgroundLayout.txt, is missing, as in the builds from before 2023). Nothing was written.</source>
        <translation>无法向 &quot;%1&quot; 中的游戏写入高清背景：其引擎不绘制高清背景（Half-Life 自带的高清布局 valve/resource/HD_BackgroundLayout.txt 不存在，2023 年以前的版本即是如此）。未写入任何内容。</translation>
    </message>
    <message>
        <source>Checked the game in &quot;%1&quot; (%2) as %3 draws its menu.</source>
        <extracomment>%1 is a folder, %2 how the game was installed (&quot;Steam&quot;, &quot;Wine (prefix ...)&quot;), %3 an engine&apos;s name (&quot;Xash3D FWGS&quot;, &quot;Half-Life&apos;s engine&quot;, &quot;an older Half-Life engine&quot;)</extracomment>
        <translation>已按 %3 绘制菜单的方式检查了 &quot;%1&quot; 中的游戏（%2）。</translation>
    </message>
</context>
<context>
    <name>gamemenu</name>
    <message>
        <source>Passed over a damaged entry of &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file, %2 what is damaged and on which line</extracomment>
        <translation>已跳过 &quot;%1&quot; 中一个损坏的条目：%2。</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no Tokens block.</source>
        <translation>已跳过 &quot;%1&quot;：其中没有 Tokens 块。</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no entry of the main menu.</source>
        <translation>已跳过 &quot;%1&quot;：其中没有主菜单的条目。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 menu entries; the rest are left out.</source>
        <translation>&quot;%1&quot; 包含超过 %2 个菜单项；其余的已略去。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the MenuLarge font no height from 1 to %2 pixels; that size is left out.</source>
        <translation>&quot;%1&quot; 没有为 MenuLarge 字体指定 1 到 %2 像素之间的高度；该尺寸已略去。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no number of pixels from %4 to %5; the stock %6 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 to %5 the range it must lie in, %6 the stock value drawn instead</extracomment>
        <translation>&quot;%1&quot; 中 %2 的值为 &quot;%3&quot;，不是 %4 到 %5 之间的像素数；改用默认值 %6 绘制。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no colour; the stock %4 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 the stock colour drawn instead</extracomment>
        <translation>&quot;%1&quot; 中 %2 的值为 &quot;%3&quot;，不是有效的颜色；改用默认颜色 %4 绘制。</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The game&apos;s own main menu entries, as the game words them in this language</extracomment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Find Servers</source>
        <translation>查找服务器</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>gameview</name>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its main menu.</source>
        <extracomment>%1 is a layout file&apos;s name</extracomment>
        <translation>游戏的主菜单没有布局文件 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its loading screen.</source>
        <translation>游戏的加载画面没有布局文件 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; cannot be read (%2).</source>
        <extracomment>%1 is a layout file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>主菜单的布局文件 &quot;%1&quot; 无法读取（%2）。</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>加载画面的布局文件 &quot;%1&quot; 无法读取（%2）。</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; gives no usable resolution.</source>
        <extracomment>%1 is a layout file&apos;s path</extracomment>
        <translation>主菜单的布局文件 &quot;%1&quot; 没有给出可用的分辨率。</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; gives no usable resolution.</source>
        <translation>加载画面的布局文件 &quot;%1&quot; 没有给出可用的分辨率。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>缺少 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 KiB, which no liblist.gam is; it was not read.</source>
        <translation>&quot;%1&quot; 大于 %2 KiB，不可能是 liblist.gam；未读取该文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>无法读取 &quot;%1&quot;：%2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read whole.</source>
        <translation>无法完整读取 &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds binary data, not the text a liblist.gam is; it was left as it is.</source>
        <translation>&quot;%1&quot; 包含二进制数据，而 liblist.gam 应为文本；该文件未作改动。</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it gives no usable resolution, or more than one.</source>
        <translation>Mirelo 无法向此布局填入图块：它没有给出可用的分辨率，或给出了多个分辨率。</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it is laid out for %1 × %2, and Mirelo fills layouts of at most %3 pixels a side.</source>
        <extracomment>%1 × %2 is the layout&apos;s resolution, %3 the largest side Mirelo fills</extracomment>
        <translation>Mirelo 不会向此布局填入图块：它按 %1 × %2 布局，而 Mirelo 只填入每边最多 %3 像素的布局。</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it draws %1 tiles, and Mirelo fills at most %2.</source>
        <translation>Mirelo 不会向此布局填入图块：它绘制 %1 个图块，而 Mirelo 最多填入 %2 个。</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it names &quot;%1&quot;, which lies outside the game&apos;s folder, and Mirelo writes nothing there.</source>
        <translation>Mirelo 不会向此布局填入图块：它指定了位于游戏文件夹之外的 &quot;%1&quot;，而 Mirelo 不会向那里写入任何内容。</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws no tiles.</source>
        <translation>Mirelo 无法向此布局填入图块：它没有绘制任何图块。</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at %2 %3, outside its %4 × %5.</source>
        <extracomment>%1 is a file name, %2 %3 the place it is drawn at, %4 × %5 the layout&apos;s size</extracomment>
        <translation>Mirelo 无法向此布局填入图块：它在 %2 %3 处绘制 &quot;%1&quot;，超出了其 %4 × %5 的范围。</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws two tiles at %1 %2.</source>
        <translation>Mirelo 无法向此布局填入图块：它在 %1 %2 处绘制了两个图块。</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: no tile covers its place at %1 %2.</source>
        <translation>Mirelo 无法向此布局填入图块：其 %1 %2 处没有任何图块覆盖。</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; lies in valve, which Mirelo never changes.</source>
        <translation>Mirelo 不会向此布局填入图块：其图块 &quot;%1&quot; 位于 valve 中，而 Mirelo 从不更改 valve 中的文件。</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: its tile &quot;%1&quot; is in neither cstrike nor valve.</source>
        <translation>Mirelo 无法向此布局填入图块：其图块 &quot;%1&quot; 既不在 cstrike 中，也不在 valve 中。</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; is no TGA file.</source>
        <translation>Mirelo 不会向此布局填入图块：其图块 &quot;%1&quot; 不是 TGA 文件。</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at two places.</source>
        <translation>Mirelo 无法向此布局填入图块：它在两处绘制 &quot;%1&quot;。</translation>
    </message>
</context>
<context>
    <name>imaging</name>
    <message>
        <source>the imaging library gave no reason</source>
        <translation>图像库未给出原因</translation>
    </message>
    <message>
        <source>the file is damaged: its picture data is broken</source>
        <translation>文件已损坏：其图片数据有误</translation>
    </message>
    <message>
        <source>the file is damaged: it ends before the picture does</source>
        <translation>文件已损坏：文件在图片结束前就结束了</translation>
    </message>
    <message>
        <source>the file is damaged: its structure is broken</source>
        <translation>文件已损坏：其结构有误</translation>
    </message>
    <message>
        <source>the picture is stored in a way that Mirelo cannot read</source>
        <translation>图片的存储方式 Mirelo 无法读取</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo can read</source>
        <translation>图片超出了 Mirelo 能读取的大小</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (%3).</source>
        <translation>无法读取 &quot;%1&quot;：%2（%3）。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it needs more memory than the %2 MiB that Mirelo uses for pictures.</source>
        <translation>无法读取 &quot;%1&quot;：所需内存超过了 Mirelo 用于图片的 %2 MiB。</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>无法打开该文件</translation>
    </message>
    <message>
        <source>it is not a picture of a type that Mirelo reads</source>
        <translation>它不是 Mirelo 能读取的图片类型</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture&apos;s header is damaged (its checksum does not match).</source>
        <translation>无法读取 &quot;%1&quot;：图片的文件头已损坏（校验和不匹配）。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it ends before the picture does.</source>
        <translation>无法读取 &quot;%1&quot;：文件已损坏：文件在图片结束前就结束了。</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged in part, so some of it may show shifted, repeated or grey blocks (%2).</source>
        <translation>图片 &quot;%1&quot; 部分损坏，因此部分区域可能出现错位、重复或灰色的色块（%2）。</translation>
    </message>
    <message>
        <source>the HEIF data is damaged</source>
        <translation>HEIF 数据已损坏</translation>
    </message>
    <message>
        <source>it uses a HEIF variant that Mirelo does not read</source>
        <translation>它使用了 Mirelo 无法读取的 HEIF 变体</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo accepts</source>
        <translation>图片超出了 Mirelo 可接受的大小</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>its pictures are coded in a way that Mirelo does not read</source>
        <translation>其图片的编码方式 Mirelo 无法读取</translation>
    </message>
    <message>
        <source>it is an image sequence without a still picture, which Mirelo does not read</source>
        <translation>它是不含静态图片的图像序列，Mirelo 无法读取</translation>
    </message>
    <message>
        <source>the file gives the picture no size</source>
        <translation>文件没有给出图片的尺寸</translation>
    </message>
    <message>
        <source>the HEIF file holds no picture</source>
        <translation>HEIF 文件中没有图片</translation>
    </message>
    <message>
        <source>the JPEG XL data is damaged</source>
        <translation>JPEG XL 数据已损坏</translation>
    </message>
    <message>
        <source>decoding it needs more than the %1 MiB that Mirelo allows</source>
        <translation>解码所需内存超过了 Mirelo 允许的 %1 MiB</translation>
    </message>
    <message>
        <source>it is a JPEG XL picture of CMYK inks, which Mirelo does not read</source>
        <translation>它是 CMYK 油墨的 JPEG XL 图片，Mirelo 无法读取</translation>
    </message>
    <message>
        <source>the picture data is cut short</source>
        <translation>图片数据不完整</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>文件中没有图片</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it holds no picture.</source>
        <translation>无法读取 &quot;%1&quot;：文件已损坏：其中没有图片。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: out of memory.</source>
        <translation>无法读取 &quot;%1&quot;：内存不足。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture is %2 × %3 pixels, more than the %4 megapixels (at most %5 pixels a side) that Mirelo accepts.</source>
        <translation>无法读取 &quot;%1&quot;：图片为 %2 × %3 像素，超过了 Mirelo 可接受的 %4 百万像素（每边最多 %5 像素）。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it gives the picture no size.</source>
        <translation>无法读取 &quot;%1&quot;：文件已损坏：没有给出图片的尺寸。</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than the %3 megapixels (at most %4 pixels a side) that Mirelo accepts</source>
        <translation>图片为 %1 × %2 像素，超过了 Mirelo 可接受的 %3 百万像素（每边最多 %4 像素）</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a picture of a type that Mirelo reads.</source>
        <translation>无法读取 &quot;%1&quot;：它不是 Mirelo 能读取的图片类型。</translation>
    </message>
    <message>
        <source>the WebP data is damaged or cut short</source>
        <translation>WebP 数据已损坏或不完整</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is empty.</source>
        <translation>无法读取 &quot;%1&quot;：文件为空。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is larger than the %2 MiB that Mirelo reads.</source>
        <extracomment>%1 names the picture, %2 is a number of mebibytes</extracomment>
        <translation>无法读取 &quot;%1&quot;：文件超过了 Mirelo 可读取的 %2 MiB。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: there is no room to hold it (%2).</source>
        <extracomment>%1 names the picture, %2 is the system&apos;s reason</extracomment>
        <translation>无法读取 &quot;%1&quot;：没有空间暂存它（%2）。</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>未指定文件</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>该文件不存在</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>the file is larger than the %1 MiB that Mirelo reads</source>
        <translation>文件超过了 Mirelo 可读取的 %1 MiB</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>该文件为空</translation>
    </message>
    <message>
        <source>The work was cancelled.</source>
        <translation>操作已取消。</translation>
    </message>
    <message>
        <source>Cannot resize: no picture has been loaded.</source>
        <translation>无法缩放：尚未加载图片。</translation>
    </message>
    <message>
        <source>Cannot resize to %1 × %2 pixels.</source>
        <translation>无法缩放到 %1 × %2 像素。</translation>
    </message>
    <message>
        <source>Cannot resize the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>无法缩放图片：%1。</translation>
    </message>
    <message>
        <source>Cannot shrink: no picture has been loaded.</source>
        <translation>无法缩小：尚未加载图片。</translation>
    </message>
    <message>
        <source>Cannot shrink the picture of %1 × %2 pixels to %3 × %4.</source>
        <translation>无法将 %1 × %2 像素的图片缩小到 %3 × %4。</translation>
    </message>
    <message>
        <source>Cannot shrink the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>无法缩小图片：%1。</translation>
    </message>
    <message>
        <source>Cannot copy an area: no picture has been loaded.</source>
        <translation>无法复制区域：尚未加载图片。</translation>
    </message>
    <message>
        <source>Cannot copy the area from (%1, %2) to (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>无法复制从 (%1, %2) 到 (%3, %4) 的区域：该区域不在 %5 × %6 像素的图片范围内。</translation>
    </message>
    <message>
        <source>Cannot copy an area of the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>无法复制图片区域：%1。</translation>
    </message>
    <message>
        <source>Cannot frame the picture: no picture has been loaded.</source>
        <translation>无法适配图片：尚未加载图片。</translation>
    </message>
    <message>
        <source>Cannot frame the picture to %1 × %2 pixels.</source>
        <translation>无法将图片适配为 %1 × %2 像素。</translation>
    </message>
    <message>
        <source>Cannot frame the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>无法适配图片：%1。</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: no picture has been loaded.</source>
        <translation>无法将图片放入另一张图片：尚未加载图片。</translation>
    </message>
    <message>
        <source>Cannot put a picture of %1 × %2 pixels at (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>无法将 %1 × %2 像素的图片放在 (%3, %4)：它不在 %5 × %6 像素的图片范围内。</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>无法将图片放入另一张图片：%1。</translation>
    </message>
    <message>
        <source>Cannot write a TGA file: no picture has been loaded.</source>
        <translation>无法写入 TGA 文件：尚未加载图片。</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: it is larger than 65535 pixels a side.</source>
        <translation>无法将图片编码为 TGA：图片某一边超过 65535 像素。</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: %1.</source>
        <translation>无法将图片编码为 TGA：%1。</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: out of memory.</source>
        <translation>无法将图片编码为 TGA：内存不足。</translation>
    </message>
    <message>
        <source>it carries more than the %1 MiB of EXIF data and colour profile that Mirelo reads</source>
        <translation>其 EXIF 数据和颜色配置文件超过了 Mirelo 可读取的 %1 MiB</translation>
    </message>
    <message>
        <source>reading it would take more than the %1 MiB that Mirelo decodes a picture in</source>
        <translation>读取它所需内存将超过 Mirelo 解码图片所用的 %1 MiB</translation>
    </message>
    <message>
        <source>the picture is more than the %1 pixels a side that Mirelo accepts</source>
        <translation>图片的边长超过了 Mirelo 可接受的 %1 像素</translation>
    </message>
    <message>
        <source>its tiles of %1 × %2 pixels are larger than its picture of %3 × %4</source>
        <translation>其 %1 × %2 像素的分块大于 %3 × %4 的图片本身</translation>
    </message>
    <message>
        <source>its colour profile is larger than the file</source>
        <translation>其颜色配置文件比文件本身还大</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Error %1

%2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>错误 %1

%2</translation>
    </message>
    <message>
        <source>This file is one tile of a menu background. Load the whole background?</source>
        <translation>此文件是菜单背景的一个图块。要加载整个背景吗？</translation>
    </message>
    <message>
        <source>An HD background of %1 × %2 is drawn only when the game&apos;s &quot;%3&quot; says hd_background &quot;1&quot;. Mirelo adds that line (and keeps the file as it was first, so that it can be put back). Change it?</source>
        <translation>只有当游戏的 &quot;%3&quot; 中写有 hd_background &quot;1&quot; 时，才会绘制 %1 × %2 的高清背景。Mirelo 会添加这一行（并先保留该文件的原样，以便恢复）。要修改吗？</translation>
    </message>
    <message>
        <source>Mirelo&apos;s HD background of %1 × %2 is in force in this game. Take it out again (its tiles, its layouts and the hd_background line of liblist.gam, all kept first), so that the game shows the 800 × 600 background? With No, the HD background is saved again too.</source>
        <translation>此游戏正在使用 Mirelo 的 %1 × %2 高清背景。要将其移除（包括其图块、布局文件以及 liblist.gam 中的 hd_background 行，均会先保留），让游戏显示 800 × 600 的背景吗？选择“否”则会同时再次保存高清背景。</translation>
    </message>
    <message>
        <source>The tiles were saved, but the game may not show them:

%1</source>
        <translation>图块已保存，但游戏可能不会显示它们：

%1</translation>
    </message>
    <message>
        <source>The game shows Half-Life&apos;s HD background, not these tiles. Save the picture as Mirelo&apos;s HD background of %1 × %2 too? Mirelo then writes its own HD layouts into cstrike and sets hd_background &quot;1&quot; in its liblist.gam, keeping every file it replaces.</source>
        <translation>游戏显示的是 Half-Life 的高清背景，而不是这些图块。要同时将图片另存为 Mirelo 的 %1 × %2 高清背景吗？Mirelo 随后会将自己的高清布局写入 cstrike，并在其 liblist.gam 中设置 hd_background &quot;1&quot;，同时保留被替换的每个文件。</translation>
    </message>
    <message>
        <source>The picture was loaded, but part of it is damaged:

%1</source>
        <translation>图片已加载，但其中部分已损坏：

%1</translation>
    </message>
</context>
<context>
    <name>mirelo::Form1</name>
    <message>
        <source>Mirelo v0.1 Beta - CS Background Changer</source>
        <translation>Mirelo v0.1 Beta - CS 背景更换器</translation>
    </message>
    <message>
        <source>Save to Directory....</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>保存到文件夹...</translation>
    </message>
    <message>
        <source>Last tile written</source>
        <extracomment>Name a screen reader says for the small picture of the last tile written; not shown</extracomment>
        <translation>最后写入的图块</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>Name a screen reader says for the picture display; not shown</extracomment>
        <translation>图片</translation>
    </message>
    <message>
        <source>Framing</source>
        <extracomment>Label, at most about 8 characters
----------
Name a screen reader says for the Framing list; not shown</extracomment>
        <translation>适配方式</translation>
    </message>
    <message>
        <source>Screen</source>
        <extracomment>Label, at most about 7 characters
----------
Name a screen reader says for the Screen list; not shown</extracomment>
        <translation>屏幕比例</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Label, at most about 4 characters
----------
Name a screen reader says for the Size list; not shown</extracomment>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Show the game&apos;s menu</source>
        <extracomment>Check box caption, at most about 24 characters</extracomment>
        <translation>显示游戏菜单</translation>
    </message>
    <message>
        <source>The menu is drawn approximately.</source>
        <extracomment>Label, at most about 32 characters</extracomment>
        <translation>菜单为近似绘制。</translation>
    </message>
    <message>
        <source>Kept backgrounds...</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>已保留的背景...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Framing note</source>
        <extracomment>Name a screen reader says for the line about the framing; not shown</extracomment>
        <translation>适配提示</translation>
    </message>
    <message>
        <source>Save status</source>
        <extracomment>Name a screen reader says for the line that says what the last save did; not shown</extracomment>
        <translation>保存状态</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Name a screen reader says for the progress bar; not shown</extracomment>
        <translation>进度</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Load Image</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>加载图片</translation>
    </message>
    <message>
        <source>Mirelo - CS Background Changer</source>
        <extracomment>Caption line under the title; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Mirelo - CS 背景更换器</translation>
    </message>
    <message>
        <source>Play on cs.mirelo.example</source>
        <extracomment>Second caption line; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>来 cs.mirelo.example 畅玩</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>The clipboard holds no picture. Copy a picture, or a picture file, first.</source>
        <translation>剪贴板中没有图片。请先复制一张图片或一个图片文件。</translation>
    </message>
    <message>
        <source>Mirelo reads only pictures on this computer and downloads nothing: &quot;%1&quot; is on the web. Save the picture from the browser first, then load it or drop the file.</source>
        <extracomment>%1 is the web address of the picture that was dropped</extracomment>
        <translation>Mirelo 只读取本机上的图片，不会下载任何内容：&quot;%1&quot; 位于网络上。请先在浏览器中保存图片，然后加载它或拖放该文件。</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>粘贴的图片</translation>
    </message>
    <message>
        <source>There is no picture to save yet. Load a picture first with &quot;Load Image&quot;.</source>
        <translation>还没有可保存的图片。请先用“加载图片”加载一张图片。</translation>
    </message>
</context>
<context>
    <name>mirelo::FramingChoices</name>
    <message>
        <source>%1 (this screen)</source>
        <extracomment>%1 is a screen shape such as 16:9 or a size such as 2560 × 1440; the list is about 20 characters wide</extracomment>
        <translation>%1 (当前屏幕)</translation>
    </message>
    <message>
        <source>Stretch</source>
        <extracomment>The Framing choices, in a list about 14 characters wide</extracomment>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应</translation>
    </message>
    <message>
        <source>How the picture meets the player&apos;s screen</source>
        <translation>图片如何适配玩家的屏幕</translation>
    </message>
    <message>
        <source>Stretch: the whole picture, stretched to the screen&apos;s shape; a picture of another shape looks wider or narrower</source>
        <translation>拉伸：完整图片，拉伸到屏幕比例；比例不同的图片会显得变宽或变窄</translation>
    </message>
    <message>
        <source>Fill: the largest part of the picture that has the screen&apos;s shape; drag the picture to choose the part</source>
        <translation>填充：图片中符合屏幕比例的最大部分；拖动图片可选择显示的部分</translation>
    </message>
    <message>
        <source>Fit: the whole picture in its own shape, with black bars to the screen&apos;s shape</source>
        <translation>适应：完整图片，保持原有比例，用黑边补足到屏幕比例</translation>
    </message>
    <message>
        <source>The shape of the player&apos;s screen: the game stretches its menu background over all of it</source>
        <translation>玩家屏幕的宽高比：游戏会把菜单背景拉伸到整个屏幕</translation>
    </message>
    <message>
        <source>%1 (the game&apos;s layout)</source>
        <extracomment>An entry of the Size list, at most about 30 characters; %1 is a size such as &quot;1920 × 1080&quot;</extracomment>
        <translation>%1 (游戏布局)</translation>
    </message>
    <message>
        <source>This background is put together from its tiles, the game&apos;s frame already: it is saved as it is, whatever Framing and Screen say.</source>
        <extracomment>Framing and Screen are the captions of the two choices</extracomment>
        <translation>此背景由其图块拼合而成，本身已是游戏的画面：无论“适配方式”和“屏幕比例”如何设置，都将按原样保存。</translation>
    </message>
    <message>
        <source>The part chosen is smaller than the screen: it will look soft.</source>
        <translation>所选部分小于屏幕：显示效果会偏模糊。</translation>
    </message>
    <message>
        <source>%1 (the game, this screen)</source>
        <extracomment>A screen shape (&quot;16:9&quot;) that both the game and the screen Mirelo runs on have</extracomment>
        <translation>%1 (游戏、当前屏幕)</translation>
    </message>
    <message>
        <source>%1 (the game)</source>
        <extracomment>A screen shape (&quot;4:3&quot;): that of the resolution the game runs at
----------
An HD size (&quot;1680 × 1050&quot;): the resolution the game runs at</extracomment>
        <translation>%1 (游戏)</translation>
    </message>
</context>
<context>
    <name>mirelo::frmKeptBackgrounds</name>
    <message>
        <source>The original</source>
        <translation>原始背景</translation>
    </message>
    <message>
        <source>Damaged: it cannot be brought back</source>
        <translation>已损坏：无法恢复</translation>
    </message>
    <message>
        <source>No tiles</source>
        <translation>没有图块</translation>
    </message>
    <message>
        <source>1 tile missing</source>
        <translation>缺少 1 个图块</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles missing</source>
        <translation>
            <numerusform>缺少 %n 个图块</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile not shown</source>
        <translation>1 个图块无法显示</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles not shown</source>
        <translation>
            <numerusform>%n 个图块无法显示</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept backgrounds</source>
        <translation>已保留的背景</translation>
    </message>
    <message>
        <source>Backgrounds of &quot;%1&quot;</source>
        <extracomment>%1 is a folder; the line&apos;s font shrinks to fit</extracomment>
        <translation>&quot;%1&quot; 的背景</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Bring back</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Brought back</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>恢复后</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>要恢复保留于 %1 的背景吗？

左侧是游戏中当前的背景，右侧是恢复后的背景。游戏中当前的背景会先被保留，以后也可以再恢复。</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1 (the original)?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>要恢复保留于 %1 的背景（原始背景）吗？

左侧是游戏中当前的背景，右侧是恢复后的背景。游戏中当前的背景会先被保留，以后也可以再恢复。</translation>
    </message>
</context>
<context>
    <name>mirelo::frmSaveImage</name>
    <message>
        <source>Form2</source>
        <extracomment>The save dialog&apos;s window title</extracomment>
        <translation>Form2</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Note: Save to your CS Dir</source>
        <translation>注意：请保存到 CS 目录</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>说明</translation>
    </message>
</context>
<context>
    <name>mirelo::frm_FileSelect</name>
    <message>
        <source>Select a Directory to Save to</source>
        <translation>选择要保存到的目录</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>图片信息</translation>
    </message>
    <message>
        <source>Resize notice</source>
        <translation>缩放提示</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>正在读取图片</translation>
    </message>
    <message>
        <source>Image will be Re-sized</source>
        <translation>图片将被缩放</translation>
    </message>
</context>
</TS>
