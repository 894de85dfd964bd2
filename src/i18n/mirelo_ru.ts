<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>app</name>
    <message>
        <source>Turns a picture into the Counter-Strike menu background.</source>
        <translation>Превращает картинку в фон меню Counter-Strike.</translation>
    </message>
    <message>
        <source>The picture to start with, loaded as &quot;Load Image&quot; does.</source>
        <translation>Картинка, которая откроется при запуске — так же, как кнопкой «Открыть картинку».</translation>
    </message>
</context>
<context>
    <name>background</name>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>мешает папка с таким же именем</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>папка не существует</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>папки для него не существует</translation>
    </message>
    <message>
        <source>Cannot write the HD background: no picture has been loaded. Load a picture first.</source>
        <translation>Не удаётся записать HD-фон: картинка не загружена. Сначала откройте картинку.</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is missing.</source>
        <translation>Не удаётся прочитать фон в «%1»: нет фрагмента «%2».</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is %3 × %4 pixels, not %5 × %6.</source>
        <translation>Не удаётся прочитать фон в «%1»: фрагмент «%2» имеет размер %3 × %4 пикс., а не %5 × %6.</translation>
    </message>
    <message>
        <source>Cannot write the background: no picture has been loaded. Load a picture first.</source>
        <translation>Не удаётся записать фон: картинка не загружена. Сначала откройте картинку.</translation>
    </message>
    <message>
        <source>Cannot write the background: the picture is %1 × %2 pixels, not 800 × 600.</source>
        <translation>Не удаётся записать фон: картинка имеет размер %1 × %2 пикс., а не 800 × 600.</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>В %2 фон сохранён в «%1»; резервной копии прежнего фона этой папки нет.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; the background it replaced is kept: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>В %2 фон сохранён в «%1»; для заменённого фона создана резервная копия, вернуть его можно кнопкой «Резервные копии…».</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>В %2 фон из резервной копии возвращён в «%1»; резервной копии прежнего фона этой папки нет.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; the one it replaced is kept too: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>В %2 фон из резервной копии возвращён в «%1»; для заменённого фона тоже создана резервная копия, вернуть его можно кнопкой «Резервные копии…».</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>В %2 HD-фон Mirelo убран из игры, к которой относится «%1»; резервной копии прежнего фона этой папки нет.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; the files it changed are kept: &quot;Kept backgrounds...&quot; brings them back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>В %2 HD-фон Mirelo убран из игры, к которой относится «%1»; для изменённых файлов создана резервная копия, вернуть их можно кнопкой «Резервные копии…».</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Фон сохранён в «%1»; резервной копии прежнего фона этой папки нет.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; the background it replaced is kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Фон сохранён в «%1»; для заменённого фона создана резервная копия, вернуть его можно командой &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Фон из резервной копии возвращён в «%1»; резервной копии прежнего фона этой папки нет.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; the one it replaced is kept too: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Фон из резервной копии возвращён в «%1»; для заменённого фона тоже создана резервная копия, вернуть его можно командой &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>HD-фон Mirelo убран из игры, к которой относится «%1»; резервной копии прежнего фона этой папки нет.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; the files it changed are kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings them back.</source>
        <translation>HD-фон Mirelo убран из игры, к которой относится «%1»; для изменённых файлов создана резервная копия, вернуть их можно командой &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Another save into &quot;%1&quot; is under way, so nothing was written. Try again once it has ended.</source>
        <translation>Сейчас идёт другое сохранение в «%1», поэтому ничего не записано. Повторите попытку, когда оно завершится.</translation>
    </message>
    <message>
        <source>Cannot make the lock file &quot;%1&quot; that keeps two saves apart, so nothing was written.</source>
        <translation>Не удаётся создать файл блокировки «%1», который не даёт двум сохранениям идти одновременно, поэтому ничего не записано.</translation>
    </message>
    <message>
        <source>Cannot write the HD background into &quot;%1&quot;: it goes only into a Counter-Strike game&apos;s cstrike/resource/background folder. Nothing was written.</source>
        <translation>Не удаётся записать HD-фон в «%1»: его можно записать только в папку cstrike/resource/background игры Counter-Strike. Ничего не записано.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game&apos;s background folder, so it has no HD background to take out. Nothing was changed.</source>
        <translation>«%1» — не папка фона игры Counter-Strike, поэтому убирать из неё HD-фон нечего. Ничего не изменено.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty.</source>
        <translation>Файл «%1» пуст.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 × %3 pixels, not %4 × %5.</source>
        <translation>«%1» имеет размер %2 × %3 пикс., а не %4 × %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture of %2 × %3 pixels.</source>
        <translation>«%1» — не картинка размером %2 × %3 пикс.</translation>
    </message>
    <message>
        <source>Now in the game</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Сейчас в игре</translation>
    </message>
    <message>
        <source>The kept set &quot;%1&quot; has no readable list of its files.</source>
        <translation>В резервной копии «%1» нет читаемого списка её файлов.</translation>
    </message>
    <message>
        <source>The kept file &quot;%1&quot; is gone.</source>
        <translation>Файл резервной копии «%1» пропал.</translation>
    </message>
    <message>
        <source>Cannot read the kept file &quot;%1&quot;: %2.</source>
        <translation>Не удаётся прочитать файл резервной копии «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot keep a copy of the background in &quot;%1&quot; before replacing it: &quot;%2&quot;: %3. Nothing was replaced.</source>
        <translation>Не удаётся сохранить резервную копию фона в «%1» перед заменой: «%2»: %3. Ничего не заменено.</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>нет папки данных</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>не удаётся создать папку</translation>
    </message>
    <message>
        <source>the kept set cannot be put in place</source>
        <translation>не удаётся поместить резервную копию на место</translation>
    </message>
    <message>
        <source>Nothing has been kept for &quot;%1&quot; yet, so there is nothing to put back. The folder was left as it is.</source>
        <translation>Для «%1» ещё нет резервных копий, поэтому возвращать нечего. Папка оставлена без изменений.</translation>
    </message>
    <message>
        <source>%1 A copy of it is kept before it is replaced, so nothing was replaced.</source>
        <extracomment>%1 is the sentence that says which file cannot be read and why</extracomment>
        <translation>%1 Перед заменой каждого файла Mirelo сохраняет его резервную копию, поэтому ничего не заменено.</translation>
    </message>
    <message>
        <source>The background kept on %1 cannot be put back, because it is damaged: %2 The folder &quot;%3&quot; was left as it is.</source>
        <translation>Резервную копию фона «%1» нельзя вернуть, так как она повреждена: %2 Папка «%3» оставлена без изменений.</translation>
    </message>
</context>
<context>
    <name>base</name>
    <message>
        <source>the system could not put the file on the disk</source>
        <translation>системе не удалось записать файл на диск</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>Not a picture Mirelo reads</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Mirelo не распознаёт картинку</translation>
    </message>
    <message>
        <source>A kind Mirelo cannot read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Вид картинки не поддерживается</translation>
    </message>
    <message>
        <source>The file is damaged</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Файл повреждён</translation>
    </message>
    <message>
        <source>The picture is too large</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Картинка слишком большая</translation>
    </message>
    <message>
        <source>Not enough memory to read it</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Не хватает памяти для чтения</translation>
    </message>
    <message>
        <source>This is a folder</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Это папка</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Файл пуст</translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;the file does not exist&quot;</extracomment>
        <translation>Не удаётся прочитать «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;a folder of that name is in the way&quot;</extracomment>
        <translation>Не удаётся записать «%1»: %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two items of a longer list; %2 is the next item</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;a, b and c&quot;; %1 holds every item before the last</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 lists three items, %n is how many more there are: &quot;a, b, c and 4 more&quot;</extracomment>
        <translation>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
            <numerusform>%1 и ещё %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>FileName: %1</source>
        <translation>Имя файла: %1</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>Ширина: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Высота: %1</translation>
    </message>
    <message>
        <source>BPP: %1</source>
        <translation>Бит/пиксель: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Формат: %1</translation>
    </message>
    <message>
        <source>FileSize %1</source>
        <translation>Размер файла: %1</translation>
    </message>
    <message>
        <source>ResUnits: %1</source>
        <translation>Ед. разрешения: %1</translation>
    </message>
    <message>
        <source>ResX: %1</source>
        <translation>Разрешение X: %1</translation>
    </message>
    <message>
        <source>ResY: %1</source>
        <translation>Разрешение Y: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>&quot;%1&quot; holds a whole background, which is the game&apos;s frame already: --frame, --screen and --focus do not apply to it and are ignored.</source>
        <translation>В «%1» лежит целый фон, а это уже готовый кадр игры: --frame, --screen и --focus к нему не применяются и игнорируются.</translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3 из 12 фрагментов, %n файл HD-фона, исходный, хранится бессрочно
</numerusform>
            <numerusform>  %1  %2  %3 из 12 фрагментов, %n файла HD-фона, исходный, хранится бессрочно
</numerusform>
            <numerusform>  %1  %2  %3 из 12 фрагментов, %n файлов HD-фона, исходный, хранится бессрочно
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3 из 12 фрагментов, %n файл HD-фона
</numerusform>
            <numerusform>  %1  %2  %3 из 12 фрагментов, %n файла HD-фона
</numerusform>
            <numerusform>  %1  %2  %3 из 12 фрагментов, %n файлов HD-фона
</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3 из 12 фрагментов, исходный, хранится бессрочно
</translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3 из 12 фрагментов
</translation>
    </message>
    <message>
        <source>the preview cannot draw text here.</source>
        <translation>здесь предпросмотр не может рисовать текст.</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>не удаётся закодировать картинку</translation>
    </message>
    <message>
        <source>The preview &quot;%1&quot; cannot be written: %2.</source>
        <translation>Не удаётся записать предпросмотр «%1»: %2.</translation>
    </message>
    <message>
        <source>Kept for %1 in %2:
</source>
        <translation>Резервные копии для %1 в %2:
</translation>
    </message>
    <message>
        <source>  nothing yet
</source>
        <translation>  пока нет
</translation>
    </message>
    <message>
        <source>The game of &quot;%1&quot; has no HD background of Mirelo&apos;s to take out; nothing was changed.
</source>
        <translation>В игре, к которой относится «%1», нет HD-фона Mirelo, убирать нечего; ничего не изменено.
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>A warning printed after the program&apos;s name; %1 is what is wrong</extracomment>
        <translation>предупреждение: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>A note printed after the program&apos;s name</extracomment>
        <translation>примечание: %1</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>ошибка %1: %2</translation>
    </message>
    <message>
        <source>Try &apos;mirelo-export --help&apos; for more information.</source>
        <translation>Подробнее: &apos;mirelo-export --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be combined with another action</source>
        <translation>&apos;%1&apos; нельзя сочетать с другим действием</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметру &apos;%1&apos; нужно значение</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--game&apos; needs a DIR</source>
        <translation>параметру &apos;--game&apos; нужен DIR</translation>
    </message>
    <message>
        <source>option &apos;--preview&apos; needs a FILE</source>
        <translation>параметру &apos;--preview&apos; нужен FILE</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;--hd&apos;: expected WxH in whole numbers, at least 640x480, or off</source>
        <translation>недопустимое значение &apos;%1&apos; для параметра &apos;--hd&apos;: ожидается WxH в целых числах, не меньше 640x480, или off</translation>
    </message>
    <message>
        <source>expected stretch, fill or fit</source>
        <translation>ожидается stretch, fill или fit</translation>
    </message>
    <message>
        <source>expected W:H in whole numbers, from 1:4 to 4:1</source>
        <translation>ожидается W:H в целых числах, от 1:4 до 4:1</translation>
    </message>
    <message>
        <source>expected a number from 1 to 8</source>
        <translation>ожидается число от 1 до 8</translation>
    </message>
    <message>
        <source>expected X,Y, each from 0 to 1</source>
        <translation>ожидается X,Y, каждое от 0 до 1</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;: %3</source>
        <translation>недопустимое значение &apos;%1&apos; для параметра &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;--focus&apos; needs &apos;--frame fill&apos;: only fill centres on a point</source>
        <translation>для &apos;--focus&apos; нужен &apos;--frame fill&apos;: только fill центрирует кадр на точке</translation>
    </message>
    <message>
        <source>&apos;--zoom&apos; needs &apos;--frame fill&apos;: only fill zooms into the picture</source>
        <translation>для &apos;--zoom&apos; нужен &apos;--frame fill&apos;: только fill увеличивает картинку</translation>
    </message>
    <message>
        <source>&apos;--screen %1&apos; disagrees with &apos;--hd %2&apos;, whose shape it is</source>
        <translation>&apos;--screen %1&apos; противоречит &apos;--hd %2&apos;: формат экрана задаёт --hd</translation>
    </message>
    <message>
        <source>&apos;--list-games&apos; takes no names and no other option</source>
        <translation>&apos;--list-games&apos; не принимает ни имён, ни других параметров</translation>
    </message>
    <message numerus="yes">
        <source>expected a PICTURE and at most one FOLDER, got %n name(s)</source>
        <translation>
            <numerusform>ожидается PICTURE и не больше одного FOLDER, а получено %n имя</numerusform>
            <numerusform>ожидается PICTURE и не больше одного FOLDER, а получено %n имени</numerusform>
            <numerusform>ожидается PICTURE и не больше одного FOLDER, а получено %n имён</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;--hd off&apos; takes at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>&apos;--hd off&apos; принимает не больше одного FOLDER, а получено %n имя</numerusform>
            <numerusform>&apos;--hd off&apos; принимает не больше одного FOLDER, а получено %n имени</numerusform>
            <numerusform>&apos;--hd off&apos; принимает не больше одного FOLDER, а получено %n имён</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>ожидается не больше одного FOLDER, а получено %n имя</numerusform>
            <numerusform>ожидается не больше одного FOLDER, а получено %n имени</numerusform>
            <numerusform>ожидается не больше одного FOLDER, а получено %n имён</numerusform>
        </translation>
    </message>
    <message>
        <source>name either a FOLDER or the game with &apos;--game&apos;, not both</source>
        <translation>укажите либо FOLDER, либо игру через &apos;--game&apos;, но не то и другое сразу</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game folder: name the cstrike folder that holds liblist.gam, or the Half-Life folder above it.</source>
        <translation>«%1» — не папка игры Counter-Strike: укажите папку cstrike, в которой лежит liblist.gam, или папку Half-Life над ней.</translation>
    </message>
    <message>
        <source>%1
Name the FOLDER, or the game folder with --game DIR.</source>
        <extracomment>%1 says that no game was found and where it was looked for</extracomment>
        <translation>%1
Укажите FOLDER или папку игры через --game DIR.</translation>
    </message>
    <message>
        <source>&apos;--hd&apos; needs a game, and &quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it. Nothing was written.</source>
        <translation>для &apos;--hd&apos; нужна игра, а «%1» не относится ни к одной установке Counter-Strike: ни в этой папке, ни выше нет папки cstrike с liblist.gam. Ничего не записано.</translation>
    </message>
    <message>
        <source>no Counter-Strike installation found. Steam was looked for in:
  %1</source>
        <translation>установленный Counter-Strike не найден. Steam искали здесь:
  %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it.</source>
        <translation>«%1» не относится ни к одной установке Counter-Strike: ни в этой папке, ни выше нет папки cstrike с liblist.gam.</translation>
    </message>
    <message>
        <source>Framed for a %1 screen: the game in &quot;%2&quot; runs at %3 × %4 (%5, &quot;%6&quot;). --screen W:H frames for another.</source>
        <extracomment>%1 a screen shape (&quot;16:10&quot;), %2 a folder, %3 × %4 the resolution, %5 where it was read (&quot;the game&apos;s settings&quot;, &quot;the launch options&quot;), %6 the file</extracomment>
        <translation>Кадр сделан под экран %1: игра в «%2» работает в разрешении %3 × %4 (%5, «%6»). Под другой экран — через --screen W:H.</translation>
    </message>
    <message>
        <source>Framed for a 4:3 screen: the resolution the game in &quot;%1&quot; runs at is not known. --screen W:H names the player&apos;s.</source>
        <translation>Кадр сделан под экран 4:3: неизвестно, в каком разрешении работает игра в «%1». Экран игрока можно указать через --screen W:H.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Counter-Strike installations; this works on the first, &quot;%1&quot; (%2). Name another with --game DIR (--list-games lists them).</source>
        <translation>
            <numerusform>Найдена %n установка Counter-Strike; используется первая, «%1» (%2). Другую можно указать через --game DIR (--list-games выводит их список).</numerusform>
            <numerusform>Найдено %n установки Counter-Strike; используется первая, «%1» (%2). Другую можно указать через --game DIR (--list-games выводит их список).</numerusform>
            <numerusform>Найдено %n установок Counter-Strike; используется первая, «%1» (%2). Другую можно указать через --game DIR (--list-games выводит их список).</numerusform>
        </translation>
    </message>
    <message>
        <source>Xash3D FWGS was looked for in:
  %1</source>
        <translation>Xash3D FWGS искали здесь:
  %1</translation>
    </message>
    <message>
        <source>Wine prefixes looked in:
  %1</source>
        <translation>Просмотренные префиксы Wine:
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
        <translation>Использование:
       mirelo-export [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
       mirelo-export [FRAMING] [--game DIR] [--quiet] [--] FOLDER_WITH_TILES [FOLDER]
       mirelo-export --hd WxH [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
       mirelo-export --hd off [--game DIR] [--quiet] [FOLDER]
       mirelo-export --check | --restore | --restore-original | --backups [--game DIR] [FOLDER]
       mirelo-export --preview FILE.png [--hd WxH] [FRAMING] [--game DIR] [--] PICTURE [FOLDER]
       mirelo-export --list-games
Записывает в FOLDER двенадцать фрагментов фона меню Counter-Strike
(800_&lt;row&gt;_&lt;column&gt;_loading.tga), сделанных из PICTURE, — все или ни одного. Картинка
не 800 x 600 пикселей сначала кадрируется до этого размера (растягивается, если --frame
не задаёт иное); папка с двенадцатью фрагментами читается как одна картинка, которую
они составляют. Файлы с такими именами заменяются; другие файлы в FOLDER не затрагиваются,
а файлы, заменяемые при сохранении, сначала попадают в резервную копию в папке данных
Mirelo. Без FOLDER фрагменты записываются в cstrike/resource/background первой найденной
установки Counter-Strike (сначала из Steam, затем Xash3D FWGS, затем под Wine; папка создаётся,
если её нет). Сохранение или возврат выводит в стандартный вывод одну строку с именем папки
(если не задан --quiet). После этого всё, что помешает игре показать фрагменты, сообщается в
стандартный поток ошибок строками, начинающимися с &apos;mirelo-export: предупреждение:&apos;, как и
повреждения, с которыми загрузилась картинка. Папка фрагментов — это уже готовый кадр игры:
FRAMING к ней не применяется.

FRAMING: игра растягивает свой кадр 800 x 600 на весь экран; кадр делается под формат
экрана игрока, чтобы картинка сохранила на нём свои пропорции:
  --frame stretch     вся картинка, без сохранения пропорций (по умолчанию)
  --frame fill        наибольшая часть картинки в формате экрана
  --frame fit         вся картинка, с чёрными полосами до формата экрана
  --screen W:H        формат экрана, от 1:4 до 4:1 (по умолчанию — формат разрешения,
                      в котором работает игра, если это указано в её файлах; иначе 4:3)
  --focus X,Y         точка, на которой центрируется fill, в долях ширины и высоты
                      картинки, 0,0 — левый верхний угол (по умолчанию 0.5,0.5);
                      только с --frame fill
  --zoom Z            насколько fill увеличивает картинку: от 1 (наибольшая её часть
                      в формате экрана) до 8 (часть в 8 раз уже и ниже), вокруг точки
                      --focus; можно дробное число; только с --frame fill

HD: игра рисует чёткий фон высокого разрешения, если в liblist.gam папки cstrike указано
hd_background &quot;1&quot;:
  --hd WxH            записать также HD-фон Mirelo для экрана W x H (формат экрана тогда
                      W:H; не меньше 640x480; при размере больше 3840x1600 — наибольший
                      размер этого формата в этих пределах): его фрагменты
                      mirelo_hd_&lt;row&gt;_&lt;column&gt;.tga рядом с двенадцатью,
                      cstrike/resource/HD_BackgroundLayout.txt и
                      HD_BackgroundLoadingLayout.txt, а также флаг в liblist.gam — одним
                      сохранением, с резервной копией, как при любом сохранении. Нужна
                      игра: найденная, заданная через --game или та, в которой лежит
                      FOLDER; файлы записываются в эту игру. Пока действует HD-фон Mirelo,
                      каждое сохранение записывает и его.
  --hd off            убрать HD-фон Mirelo и строку флага, сначала сохранив их резервную
                      копию (об этом сообщит одна строка в стандартном выводе, как после
                      сохранения)

  --game DIR          игра, в которую записывать (или с которой работать): папка cstrike
                      с liblist.gam или папка Half-Life (или Xash3D FWGS) над ней — из Steam,
                      Xash3D FWGS, Wine или отдельная копия
  --list-games        вывести все найденные установки, по одной в строке: папку cstrike,
                      тип установки и разрешение, в котором она работает (WxH или unknown),
                      через табуляцию
  --check             ничего не записывать; проверить FOLDER (или папку фона игры)
  --restore           вернуть файлы, которые заменило последнее сохранение в FOLDER
  --restore-original  вернуть самые первые файлы, сохранённые в резервной копии для FOLDER
  --backups           перечислить резервные копии для FOLDER, начиная с новых
  --quiet             ничего не выводить в стандартный вывод после сохранения или возврата,
                      в том числе сообщение о том, под какой экран сделан кадр
  --preview FILE.png  не записывать фрагменты; записать экран игрока (формата --screen,
                      шириной 1920 пикселей; с --hd WxH — W x H пикселей и HD-фон) таким,
                      каким его сделало бы сохранение, с главным меню игры поверх
                      картинки, в виде картинки PNG: меню игры, в которой лежит FOLDER,
                      иначе игры из --game DIR, иначе найденной игры, иначе стандартное
  --help              показать эту справку и выйти
  --version           показать версию и выйти
  --                  считать все следующие аргументы именами, даже если они начинаются
                      с дефиса
Параметры со значением принимают его следующим аргументом или после &apos;=&apos; (--frame=fill).

Код завершения: 0 — записано (или проверено, или выведен список), 1 — ошибка картинки
или папки, игра не найдена, игра не может рисовать запрошенный HD-фон или нечего
возвращать, 2 — неверный вызов. Предупреждения на него не влияют.
</translation>
    </message>
</context>
<context>
    <name>framing</name>
    <message>
        <source>This picture is %1 and the screen %2: Stretch widens it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Картинка %1, экран %2: «Растянуть» расширит её; «Заполнить» и «Вписать» сохранят пропорции</translation>
    </message>
    <message>
        <source>This picture is %1 and the screen %2: Stretch narrows it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Картинка %1, экран %2: «Растянуть» сузит её; «Заполнить» и «Вписать» сохранят пропорции</translation>
    </message>
</context>
<context>
    <name>frmKeptBackgrounds</name>
    <message>
        <source>Nothing has been kept for this folder yet. Every save keeps the background it replaces, and it is listed here.</source>
        <translation>Для этой папки резервных копий пока нет. Каждое сохранение откладывает заменяемый фон в резервную копию, и она появляется в этом списке.</translation>
    </message>
</context>
<context>
    <name>frmSaveImage</name>
    <message>
        <source>Select a dir to output your background file to. For the background to be displayed it must be saved to (or copied to) the CS sub dir resource\background. eg c:\Program Files\steam\steamApp\&lt;your_email&gt;\counter-strike \cstrike\resource\background  NOTE: The current background file WILL be overwritten without wanring.</source>
        <extracomment>The save dialog&apos;s instructions, shown in a box of about 30 characters by 10 lines</extracomment>
        <translation>Выберите папку, в которую сохранить фон. Чтобы фон появился в игре, его нужно сохранить (или скопировать) в подпапку CS resource\background, например c:\Program Files\steam\steamApp\&lt;your_email&gt;\counter-strike \cstrike\resource\background  ВНИМАНИЕ: текущий файл фона БУДЕТ перезаписан без предупреждения.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>Главное меню может показать новый фон не совсем так, как он кадрирован: в разметке «%1» смешаны режимы отрисовки — одни фрагменты «scaled», другие нет, — и Mirelo кадрирует картинку по режиму большинства из них (растягивание на весь экран).</translation>
    </message>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>Главное меню может показать новый фон не совсем так, как он кадрирован: в разметке «%1» смешаны режимы отрисовки — одни фрагменты «scaled», другие нет, — и Mirelo кадрирует картинку по режиму большинства из них (заполнение экрана).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>Экран загрузки может показать новый фон не совсем так, как он кадрирован: в разметке «%1» смешаны режимы отрисовки — одни фрагменты «scaled», другие нет, — и Mirelo кадрирует картинку по режиму большинства из них (растягивание на весь экран).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>Экран загрузки может показать новый фон не совсем так, как он кадрирован: в разметке «%1» смешаны режимы отрисовки — одни фрагменты «scaled», другие нет, — и Mirelo кадрирует картинку по режиму большинства из них (заполнение экрана).</translation>
    </message>
    <message>
        <source>The game has no layout for it: neither &quot;%1&quot; nor &quot;%2&quot; exists.</source>
        <translation>Для него нет разметки: нет ни «%1», ни «%2».</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>Его разметку «%1» не удаётся прочитать (%2).</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; does not draw the saved tiles at their places: %2.</source>
        <translation>Его разметка «%1» не рисует сохранённые фрагменты на их местах: %2.</translation>
    </message>
    <message>
        <source>%1 Mirelo never changes the files in valve; a standard layout saved as &quot;%2&quot; would be read in its place.</source>
        <extracomment>%1 says what the layout file does wrong; %2 is the path a standard layout would take</extracomment>
        <translation>%1 Mirelo никогда не изменяет файлы в valve; стандартная разметка, сохранённая как «%2», читалась бы вместо неё.</translation>
    </message>
    <message>
        <source>The main menu will not show the new background; the loading screen will. %1</source>
        <translation>Главное меню не покажет новый фон, а экран загрузки покажет. %1</translation>
    </message>
    <message>
        <source>The main menu will not show the new background. %1</source>
        <translation>Главное меню не покажет новый фон. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background; the loading screen will. %1</source>
        <translation>Главное меню может не показать новый фон, а экран загрузки покажет. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background. %1</source>
        <translation>Главное меню может не показать новый фон. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background; the main menu will. %1</source>
        <translation>Экран загрузки не покажет новый фон, а главное меню покажет. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background. %1</source>
        <translation>Экран загрузки не покажет новый фон. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background; the main menu will. %1</source>
        <translation>Экран загрузки может не показать новый фон, а главное меню покажет. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background. %1</source>
        <translation>Экран загрузки может не показать новый фон. %1</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show a tile from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds a tile of the same name (%2).</source>
        <extracomment>%1 is a folder of the game, %2 the tile&apos;s file name</extracomment>
        <translation>Главное меню и экран загрузки покажут фрагмент из «%1» вместо фрагмента нового фона: игра ищет файлы в этой папке раньше, чем в cstrike, а в ней есть фрагмент с тем же именем (%2).</translation>
    </message>
    <message numerus="yes">
        <source>The main menu and the loading screen will show %n tiles from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds %n tiles of the same names (%2).</source>
        <extracomment>%1 is a folder of the game, %2 lists the tiles&apos; file names</extracomment>
        <translation>
            <numerusform>Главное меню и экран загрузки покажут %n фрагмент из «%1» вместо фрагментов нового фона: игра ищет файлы в этой папке раньше, чем в cstrike, а в ней есть %n фрагмент с теми же именами (%2).</numerusform>
            <numerusform>Главное меню и экран загрузки покажут %n фрагмента из «%1» вместо фрагментов нового фона: игра ищет файлы в этой папке раньше, чем в cstrike, а в ней есть %n фрагмента с теми же именами (%2).</numerusform>
            <numerusform>Главное меню и экран загрузки покажут %n фрагментов из «%1» вместо фрагментов нового фона: игра ищет файлы в этой папке раньше, чем в cstrike, а в ней есть %n фрагментов с теми же именами (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The game will not show the new background: it was saved into &quot;%1&quot;, but this game reads its menu background from &quot;%2&quot;.</source>
        <translation>Игра не покажет новый фон: он сохранён в «%1», а эта игра берёт фон меню из «%2».</translation>
    </message>
    <message>
        <source>%1 Whether the game uses its HD layouts is not known.</source>
        <extracomment>%1 says why liblist.gam cannot be read</extracomment>
        <translation>%1 Неизвестно, использует ли игра свои HD-разметки.</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show Half-Life&apos;s own picture from &quot;%1&quot;, not the new background: cstrike&apos;s liblist.gam turns the high-resolution background on (hd_background &quot;1&quot;), and cstrike has no high-resolution layout of its own.</source>
        <translation>Главное меню и экран загрузки покажут собственную картинку Half-Life из «%1», а не новый фон: liblist.gam в cstrike включает фон высокого разрешения (hd_background &quot;1&quot;), а своей разметки высокого разрешения в cstrike нет.</translation>
    </message>
    <message>
        <source>%1 The HD background needs it changed, so nothing was written.</source>
        <extracomment>%1 says why liblist.gam cannot be read or changed</extracomment>
        <translation>%1 Для HD-фона этот файл нужно изменить, поэтому ничего не записано.</translation>
    </message>
    <message>
        <source>The game draws HD backgrounds of at most %1 × %2 pixels, so the HD background is made at %3 × %4 for the %5 × %6 screen; the game scales it up.</source>
        <translation>Игра рисует HD-фоны размером не больше %1 × %2 пикс., поэтому для экрана %5 × %6 HD-фон создаётся размером %3 × %4; игра растянет его.</translation>
    </message>
    <message>
        <source>a copy outside Steam</source>
        <translation>копия вне Steam</translation>
    </message>
    <message>
        <source>Wine (prefix %1)</source>
        <translation>Wine (префикс %1)</translation>
    </message>
    <message>
        <source>an older Half-Life engine</source>
        <translation>более старый движок Half-Life</translation>
    </message>
    <message>
        <source>Half-Life&apos;s engine</source>
        <translation>движок Half-Life</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no &quot;libraryfolders&quot; block.</source>
        <translation>Файл «%1» пропущен: в нём нет блока &quot;libraryfolders&quot;.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: a file of that name is in the way.</source>
        <translation>Не удаётся создать папку «%1»: мешает файл с таким же именем.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Не удаётся создать папку «%1».</translation>
    </message>
    <message>
        <source>it is laid out for %1, not 800 × 600</source>
        <translation>она рассчитана на %1, а не на 800 × 600</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <extracomment>A file the layout draws: %1 is its path in the game, %2 and %3 where its top left corner is</extracomment>
        <translation>%1 в точке %2 %3</translation>
    </message>
    <message>
        <source>%1 a second time</source>
        <extracomment>%1 is a tile&apos;s path in the game, drawn twice by the layout</extracomment>
        <translation>%1 повторно</translation>
    </message>
    <message>
        <source>it draws no tiles at all</source>
        <translation>она вообще не рисует фрагментов</translation>
    </message>
    <message>
        <source>it draws %1 instead</source>
        <translation>вместо них она рисует %1</translation>
    </message>
    <message>
        <source>it leaves out %1</source>
        <translation>она пропускает %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two things wrong with a layout file, each a clause such as &quot;it draws no tiles at all&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>every backup name is taken</source>
        <translation>все имена для резервной копии заняты</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A file&apos;s path in quotes, as the language quotes a path in a sentence</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old file as %2. Replace it?</source>
        <extracomment>%1 is a layout file&apos;s path, %2 the name its old content is kept under</extracomment>
        <translation>Mirelo может заменить %1 стандартной разметкой, которая рисует двенадцать фрагментов на их местах, а прежний файл сохранить под именем %2. Заменить его?</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old files as %2. Replace them?</source>
        <extracomment>%1 lists layout files, %2 the names their old contents are kept under, in the same order</extracomment>
        <translation>Mirelo может заменить %1 стандартной разметкой, которая рисует двенадцать фрагментов на их местах, а прежние файлы сохранить под именами %2. Заменить их?</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>Не удаётся сохранить резервную копию «%1»: %2. Файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>Не удаётся заменить «%1»: %2. Файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>the launch options</source>
        <extracomment>Where the game&apos;s resolution was read</extracomment>
        <translation>параметры запуска</translation>
    </message>
    <message>
        <source>the game&apos;s settings</source>
        <translation>настройки игры</translation>
    </message>
    <message>
        <source>the launch options and the game&apos;s settings</source>
        <translation>параметры запуска и настройки игры</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2.</source>
        <translation>Файл «%1» пропущен: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>его не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>он больше %1 MiB</translation>
    </message>
    <message>
        <source>line %1 holds binary data, not text</source>
        <translation>строка %1 содержит двоичные данные, а не текст</translation>
    </message>
    <message>
        <source>it ends inside a quoted string that starts on line %1</source>
        <translation>он обрывается внутри текста в кавычках, начатого в строке %1</translation>
    </message>
    <message>
        <source>it ends before the block &quot;%1&quot; opened on line %2 is closed</source>
        <translation>он обрывается до закрытия блока «%1», открытого в строке %2</translation>
    </message>
    <message>
        <source>line %1 has a &quot;}&quot; that closes no block</source>
        <translation>в строке %1 есть «}», который не закрывает ни одного блока</translation>
    </message>
    <message>
        <source>line %1 opens a block that has no name</source>
        <translation>в строке %1 открывается блок без имени</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; on line %2 has no value</source>
        <translation>у ключа «%1» в строке %2 нет значения</translation>
    </message>
    <message>
        <source>it ends in the middle of a UTF-16 character</source>
        <translation>он обрывается посреди символа UTF-16</translation>
    </message>
    <message>
        <source>it is not UTF-16 text</source>
        <translation>это не текст в UTF-16</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n seconds: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>Поиск игры в «%1» остановлен через %n секунду: Mirelo не просматривает папки такого объёма. Копию игры, которая там лежит, можно указать напрямую.</numerusform>
            <numerusform>Поиск игры в «%1» остановлен через %n секунды: Mirelo не просматривает папки такого объёма. Копию игры, которая там лежит, можно указать напрямую.</numerusform>
            <numerusform>Поиск игры в «%1» остановлен через %n секунд: Mirelo не просматривает папки такого объёма. Копию игры, которая там лежит, можно указать напрямую.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n folders: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>Поиск игры в «%1» остановлен после %n просмотренной папки: Mirelo не просматривает папки такого объёма. Копию игры, которая там лежит, можно указать напрямую.</numerusform>
            <numerusform>Поиск игры в «%1» остановлен после %n просмотренных папок: Mirelo не просматривает папки такого объёма. Копию игры, которая там лежит, можно указать напрямую.</numerusform>
            <numerusform>Поиск игры в «%1» остановлен после %n просмотренных папок: Mirelo не просматривает папки такого объёма. Копию игры, которая там лежит, можно указать напрямую.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a registry file (it does not start with &quot;WINE REGISTRY Version 2&quot;, &quot;REGEDIT4&quot; or &quot;Windows Registry Editor Version 5.00&quot;)</source>
        <translation>это не файл реестра (он не начинается с &quot;WINE REGISTRY Version 2&quot;, &quot;REGEDIT4&quot; или &quot;Windows Registry Editor Version 5.00&quot;)</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>он пуст</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>он содержит двоичные данные, а не текст</translation>
    </message>
    <message>
        <source>Cannot write an HD background into the game in &quot;%1&quot;: its engine draws none (Half-Life&apos;s own HD layout, valve/resource/HD_BackgroundLayout.txt, is missing, as in the builds from before 2023). Nothing was written.</source>
        <translation>Не удаётся записать HD-фон в игру в «%1»: её движок его не рисует (нет собственной HD-разметки Half-Life, valve/resource/HD_BackgroundLayout.txt, как в сборках до 2023 года). Ничего не записано.</translation>
    </message>
    <message>
        <source>Checked the game in &quot;%1&quot; (%2) as %3 draws its menu.</source>
        <extracomment>%1 is a folder, %2 how the game was installed (&quot;Steam&quot;, &quot;Wine (prefix ...)&quot;), %3 an engine&apos;s name (&quot;Xash3D FWGS&quot;, &quot;Half-Life&apos;s engine&quot;, &quot;an older Half-Life engine&quot;)</extracomment>
        <translation>Игра в «%1» (%2) проверена так, как её меню рисует %3.</translation>
    </message>
</context>
<context>
    <name>gamemenu</name>
    <message>
        <source>Passed over a damaged entry of &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file, %2 what is damaged and on which line</extracomment>
        <translation>Пропущена повреждённая запись в «%1»: %2.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no Tokens block.</source>
        <translation>Файл «%1» пропущен: в нём нет блока Tokens.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no entry of the main menu.</source>
        <translation>Файл «%1» пропущен: в нём нет ни одного пункта главного меню.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 menu entries; the rest are left out.</source>
        <translation>В «%1» больше %2 пунктов меню; остальные не показаны.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the MenuLarge font no height from 1 to %2 pixels; that size is left out.</source>
        <translation>«%1» не задаёт для шрифта MenuLarge высоту от 1 до %2 пикс.; этот размер пропущен.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no number of pixels from %4 to %5; the stock %6 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 to %5 the range it must lie in, %6 the stock value drawn instead</extracomment>
        <translation>«%1» задаёт для %2 значение «%3», а это не число пикселей от %4 до %5; используется стандартное значение %6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no colour; the stock %4 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 the stock colour drawn instead</extracomment>
        <translation>«%1» задаёт для %2 значение «%3», а это не цвет; используется стандартный цвет %4.</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The game&apos;s own main menu entries, as the game words them in this language</extracomment>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Find Servers</source>
        <translation>Найти серверы</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>gameview</name>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its main menu.</source>
        <extracomment>%1 is a layout file&apos;s name</extracomment>
        <translation>В игре нет разметки «%1» для главного меню.</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its loading screen.</source>
        <translation>В игре нет разметки «%1» для экрана загрузки.</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; cannot be read (%2).</source>
        <extracomment>%1 is a layout file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>Не удаётся прочитать разметку главного меню «%1» (%2).</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>Не удаётся прочитать разметку экрана загрузки «%1» (%2).</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; gives no usable resolution.</source>
        <extracomment>%1 is a layout file&apos;s path</extracomment>
        <translation>В разметке главного меню «%1» нет пригодного разрешения.</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; gives no usable resolution.</source>
        <translation>В разметке экрана загрузки «%1» нет пригодного разрешения.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>Файл «%1» отсутствует.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 KiB, which no liblist.gam is; it was not read.</source>
        <translation>Файл «%1» больше %2 KiB — настоящий liblist.gam таким не бывает; он не прочитан.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>Не удаётся прочитать «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read whole.</source>
        <translation>Не удаётся прочитать «%1» целиком.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds binary data, not the text a liblist.gam is; it was left as it is.</source>
        <translation>«%1» содержит двоичные данные, а liblist.gam должен быть текстовым; файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it gives no usable resolution, or more than one.</source>
        <translation>Mirelo не может заполнить эту разметку: в ней нет пригодного разрешения или их больше одного.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it is laid out for %1 × %2, and Mirelo fills layouts of at most %3 pixels a side.</source>
        <extracomment>%1 × %2 is the layout&apos;s resolution, %3 the largest side Mirelo fills</extracomment>
        <translation>Mirelo не заполняет эту разметку: она рассчитана на %1 × %2, а Mirelo заполняет разметки не больше %3 пикс. по каждой стороне.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it draws %1 tiles, and Mirelo fills at most %2.</source>
        <translation>Mirelo не заполняет эту разметку: фрагментов в ней — %1, а Mirelo заполняет не больше %2.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it names &quot;%1&quot;, which lies outside the game&apos;s folder, and Mirelo writes nothing there.</source>
        <translation>Mirelo не заполняет эту разметку: в ней указан путь «%1», который лежит вне папки игры, а туда Mirelo ничего не записывает.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws no tiles.</source>
        <translation>Mirelo не может заполнить эту разметку: она не рисует ни одного фрагмента.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at %2 %3, outside its %4 × %5.</source>
        <extracomment>%1 is a file name, %2 %3 the place it is drawn at, %4 × %5 the layout&apos;s size</extracomment>
        <translation>Mirelo не может заполнить эту разметку: она рисует «%1» в точке %2 %3, за пределами своего размера %4 × %5.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws two tiles at %1 %2.</source>
        <translation>Mirelo не может заполнить эту разметку: она рисует два фрагмента в точке %1 %2.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: no tile covers its place at %1 %2.</source>
        <translation>Mirelo не может заполнить эту разметку: место в точке %1 %2 не покрыто ни одним фрагментом.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; lies in valve, which Mirelo never changes.</source>
        <translation>Mirelo не заполняет эту разметку: её фрагмент «%1» лежит в папке valve, которую Mirelo никогда не изменяет.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: its tile &quot;%1&quot; is in neither cstrike nor valve.</source>
        <translation>Mirelo не может заполнить эту разметку: её фрагмента «%1» нет ни в cstrike, ни в valve.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; is no TGA file.</source>
        <translation>Mirelo не заполняет эту разметку: её фрагмент «%1» — не файл TGA.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at two places.</source>
        <translation>Mirelo не может заполнить эту разметку: она рисует «%1» в двух местах.</translation>
    </message>
</context>
<context>
    <name>imaging</name>
    <message>
        <source>the imaging library gave no reason</source>
        <translation>графическая библиотека не сообщила причину</translation>
    </message>
    <message>
        <source>the file is damaged: its picture data is broken</source>
        <translation>файл повреждён: данные картинки испорчены</translation>
    </message>
    <message>
        <source>the file is damaged: it ends before the picture does</source>
        <translation>файл повреждён: он обрывается раньше, чем заканчивается картинка</translation>
    </message>
    <message>
        <source>the file is damaged: its structure is broken</source>
        <translation>файл повреждён: нарушена его структура</translation>
    </message>
    <message>
        <source>the picture is stored in a way that Mirelo cannot read</source>
        <translation>картинка сохранена способом, который Mirelo не может прочитать</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo can read</source>
        <translation>картинка больше, чем может прочитать Mirelo</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (%3).</source>
        <translation>Не удаётся прочитать «%1»: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it needs more memory than the %2 MiB that Mirelo uses for pictures.</source>
        <translation>Не удаётся прочитать «%1»: нужно больше памяти, чем %2 MiB, которые Mirelo отводит под картинки.</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>не удаётся открыть файл</translation>
    </message>
    <message>
        <source>it is not a picture of a type that Mirelo reads</source>
        <translation>это не картинка в формате, который читает Mirelo</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture&apos;s header is damaged (its checksum does not match).</source>
        <translation>Не удаётся прочитать «%1»: заголовок картинки повреждён (контрольная сумма не совпадает).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it ends before the picture does.</source>
        <translation>Не удаётся прочитать «%1»: файл повреждён: он обрывается раньше, чем заканчивается картинка.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged in part, so some of it may show shifted, repeated or grey blocks (%2).</source>
        <translation>Картинка «%1» частично повреждена, поэтому местами в ней могут быть сдвинутые, повторяющиеся или серые блоки (%2).</translation>
    </message>
    <message>
        <source>the HEIF data is damaged</source>
        <translation>данные HEIF повреждены</translation>
    </message>
    <message>
        <source>it uses a HEIF variant that Mirelo does not read</source>
        <translation>в нём используется вариант HEIF, который Mirelo не читает</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo accepts</source>
        <translation>картинка больше, чем допускает Mirelo</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>не хватает памяти</translation>
    </message>
    <message>
        <source>its pictures are coded in a way that Mirelo does not read</source>
        <translation>картинки в нём закодированы способом, который Mirelo не читает</translation>
    </message>
    <message>
        <source>it is an image sequence without a still picture, which Mirelo does not read</source>
        <translation>это последовательность кадров без неподвижной картинки, а такие файлы Mirelo не читает</translation>
    </message>
    <message>
        <source>the file gives the picture no size</source>
        <translation>в файле не указан размер картинки</translation>
    </message>
    <message>
        <source>the HEIF file holds no picture</source>
        <translation>в файле HEIF нет картинки</translation>
    </message>
    <message>
        <source>the JPEG XL data is damaged</source>
        <translation>данные JPEG XL повреждены</translation>
    </message>
    <message>
        <source>decoding it needs more than the %1 MiB that Mirelo allows</source>
        <translation>для декодирования нужно больше %1 MiB — больше, чем допускает Mirelo</translation>
    </message>
    <message>
        <source>it is a JPEG XL picture of CMYK inks, which Mirelo does not read</source>
        <translation>это картинка JPEG XL в красках CMYK, а такие Mirelo не читает</translation>
    </message>
    <message>
        <source>the picture data is cut short</source>
        <translation>данные картинки обрываются</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>в файле нет картинки</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it holds no picture.</source>
        <translation>Не удаётся прочитать «%1»: файл повреждён: в нём нет картинки.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: out of memory.</source>
        <translation>Не удаётся прочитать «%1»: не хватает памяти.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture is %2 × %3 pixels, more than the %4 megapixels (at most %5 pixels a side) that Mirelo accepts.</source>
        <translation>Не удаётся прочитать «%1»: картинка размером %2 × %3 пикс. больше, чем допускает Mirelo (%4 Мп, не больше %5 пикс. по каждой стороне).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it gives the picture no size.</source>
        <translation>Не удаётся прочитать «%1»: файл повреждён: в нём не указан размер картинки.</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than the %3 megapixels (at most %4 pixels a side) that Mirelo accepts</source>
        <translation>картинка размером %1 × %2 пикс. больше, чем допускает Mirelo (%3 Мп, не больше %4 пикс. по каждой стороне)</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a picture of a type that Mirelo reads.</source>
        <translation>Не удаётся прочитать «%1»: это не картинка в формате, который читает Mirelo.</translation>
    </message>
    <message>
        <source>the WebP data is damaged or cut short</source>
        <translation>данные WebP повреждены или обрываются</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is empty.</source>
        <translation>Не удаётся прочитать «%1»: файл пуст.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is larger than the %2 MiB that Mirelo reads.</source>
        <extracomment>%1 names the picture, %2 is a number of mebibytes</extracomment>
        <translation>Не удаётся прочитать «%1»: файл больше %2 MiB — больше, чем читает Mirelo.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: there is no room to hold it (%2).</source>
        <extracomment>%1 names the picture, %2 is the system&apos;s reason</extracomment>
        <translation>Не удаётся прочитать «%1»: нет места, чтобы временно сохранить данные (%2).</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>файл не указан</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the file is larger than the %1 MiB that Mirelo reads</source>
        <translation>файл больше %1 MiB — больше, чем читает Mirelo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>The work was cancelled.</source>
        <translation>Операция отменена.</translation>
    </message>
    <message>
        <source>Cannot resize: no picture has been loaded.</source>
        <translation>Не удаётся изменить размер: картинка не загружена.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 × %2 pixels.</source>
        <translation>Не удаётся изменить размер до %1 × %2 пикс.</translation>
    </message>
    <message>
        <source>Cannot resize the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Не удаётся изменить размер картинки: %1.</translation>
    </message>
    <message>
        <source>Cannot shrink: no picture has been loaded.</source>
        <translation>Не удаётся уменьшить: картинка не загружена.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture of %1 × %2 pixels to %3 × %4.</source>
        <translation>Не удаётся уменьшить картинку размером %1 × %2 пикс. до %3 × %4.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Не удаётся уменьшить картинку: %1.</translation>
    </message>
    <message>
        <source>Cannot copy an area: no picture has been loaded.</source>
        <translation>Не удаётся скопировать область: картинка не загружена.</translation>
    </message>
    <message>
        <source>Cannot copy the area from (%1, %2) to (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>Не удаётся скопировать область от (%1, %2) до (%3, %4): она выходит за пределы картинки размером %5 × %6 пикс.</translation>
    </message>
    <message>
        <source>Cannot copy an area of the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Не удаётся скопировать область картинки: %1.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: no picture has been loaded.</source>
        <translation>Не удаётся кадрировать: картинка не загружена.</translation>
    </message>
    <message>
        <source>Cannot frame the picture to %1 × %2 pixels.</source>
        <translation>Не удаётся кадрировать картинку до %1 × %2 пикс.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Не удаётся кадрировать картинку: %1.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: no picture has been loaded.</source>
        <translation>Не удаётся вставить одну картинку в другую: картинка не загружена.</translation>
    </message>
    <message>
        <source>Cannot put a picture of %1 × %2 pixels at (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>Не удаётся вставить картинку размером %1 × %2 пикс. в точку (%3, %4): она выходит за пределы картинки размером %5 × %6 пикс.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Не удаётся вставить одну картинку в другую: %1.</translation>
    </message>
    <message>
        <source>Cannot write a TGA file: no picture has been loaded.</source>
        <translation>Не удаётся записать файл TGA: картинка не загружена.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: it is larger than 65535 pixels a side.</source>
        <translation>Не удаётся закодировать картинку в TGA: её сторона больше 65535 пикселей.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: %1.</source>
        <translation>Не удаётся закодировать картинку в TGA: %1.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: out of memory.</source>
        <translation>Не удаётся закодировать картинку в TGA: не хватает памяти.</translation>
    </message>
    <message>
        <source>it carries more than the %1 MiB of EXIF data and colour profile that Mirelo reads</source>
        <translation>в нём больше %1 MiB данных EXIF и цветового профиля — больше, чем читает Mirelo</translation>
    </message>
    <message>
        <source>reading it would take more than the %1 MiB that Mirelo decodes a picture in</source>
        <translation>для его чтения понадобилось бы больше %1 MiB — больше, чем Mirelo отводит на декодирование картинки</translation>
    </message>
    <message>
        <source>the picture is more than the %1 pixels a side that Mirelo accepts</source>
        <translation>сторона картинки больше %1 пикс. — больше, чем допускает Mirelo</translation>
    </message>
    <message>
        <source>its tiles of %1 × %2 pixels are larger than its picture of %3 × %4</source>
        <translation>его блоки (%1 × %2 пикс.) больше самой картинки (%3 × %4)</translation>
    </message>
    <message>
        <source>its colour profile is larger than the file</source>
        <translation>его цветовой профиль больше самого файла</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Error %1

%2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>Ошибка %1

%2</translation>
    </message>
    <message>
        <source>This file is one tile of a menu background. Load the whole background?</source>
        <translation>Этот файл — один фрагмент фона меню. Загрузить весь фон?</translation>
    </message>
    <message>
        <source>An HD background of %1 × %2 is drawn only when the game&apos;s &quot;%3&quot; says hd_background &quot;1&quot;. Mirelo adds that line (and keeps the file as it was first, so that it can be put back). Change it?</source>
        <translation>HD-фон %1 × %2 рисуется, только если в файле игры «%3» указано hd_background &quot;1&quot;. Mirelo добавит эту строку (а прежний вид файла сначала сохранит в резервной копии, чтобы его можно было вернуть). Изменить файл?</translation>
    </message>
    <message>
        <source>Mirelo&apos;s HD background of %1 × %2 is in force in this game. Take it out again (its tiles, its layouts and the hd_background line of liblist.gam, all kept first), so that the game shows the 800 × 600 background? With No, the HD background is saved again too.</source>
        <translation>В этой игре действует HD-фон Mirelo %1 × %2. Убрать его (его фрагменты, разметки и строку hd_background в liblist.gam — всё это сначала сохраняется в резервной копии), чтобы игра показывала фон 800 × 600? При ответе «Нет» HD-фон тоже будет сохранён заново.</translation>
    </message>
    <message>
        <source>The tiles were saved, but the game may not show them:

%1</source>
        <translation>Фрагменты сохранены, но игра может их не показать:

%1</translation>
    </message>
    <message>
        <source>The game shows Half-Life&apos;s HD background, not these tiles. Save the picture as Mirelo&apos;s HD background of %1 × %2 too? Mirelo then writes its own HD layouts into cstrike and sets hd_background &quot;1&quot; in its liblist.gam, keeping every file it replaces.</source>
        <translation>Игра показывает HD-фон Half-Life, а не эти фрагменты. Сохранить картинку ещё и как HD-фон Mirelo %1 × %2? Тогда Mirelo запишет свои HD-разметки в cstrike и пропишет hd_background &quot;1&quot; в cstrike/liblist.gam, сохранив резервные копии всех заменяемых файлов.</translation>
    </message>
    <message>
        <source>The picture was loaded, but part of it is damaged:

%1</source>
        <translation>Картинка загружена, но частично повреждена:

%1</translation>
    </message>
</context>
<context>
    <name>mirelo::Form1</name>
    <message>
        <source>Mirelo v0.1 Beta - CS Background Changer</source>
        <translation>Mirelo v0.1 Beta — смена фона CS</translation>
    </message>
    <message>
        <source>Save to Directory....</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Сохранить в папку…</translation>
    </message>
    <message>
        <source>Last tile written</source>
        <extracomment>Name a screen reader says for the small picture of the last tile written; not shown</extracomment>
        <translation>Последний записанный фрагмент</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>Name a screen reader says for the picture display; not shown</extracomment>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>Framing</source>
        <extracomment>Label, at most about 8 characters
----------
Name a screen reader says for the Framing list; not shown</extracomment>
        <translation>Кадр</translation>
    </message>
    <message>
        <source>Screen</source>
        <extracomment>Label, at most about 7 characters
----------
Name a screen reader says for the Screen list; not shown</extracomment>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Label, at most about 4 characters
----------
Name a screen reader says for the Size list; not shown</extracomment>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Show the game&apos;s menu</source>
        <extracomment>Check box caption, at most about 24 characters</extracomment>
        <translation>Показывать меню игры</translation>
    </message>
    <message>
        <source>The menu is drawn approximately.</source>
        <extracomment>Label, at most about 32 characters</extracomment>
        <translation>Меню показано приблизительно.</translation>
    </message>
    <message>
        <source>Kept backgrounds...</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Резервные копии…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Framing note</source>
        <extracomment>Name a screen reader says for the line about the framing; not shown</extracomment>
        <translation>Примечание о кадрировании</translation>
    </message>
    <message>
        <source>Save status</source>
        <extracomment>Name a screen reader says for the line that says what the last save did; not shown</extracomment>
        <translation>Состояние сохранения</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Name a screen reader says for the progress bar; not shown</extracomment>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Load Image</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Открыть картинку</translation>
    </message>
    <message>
        <source>Mirelo - CS Background Changer</source>
        <extracomment>Caption line under the title; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Mirelo - смена фона CS</translation>
    </message>
    <message>
        <source>Play on cs.mirelo.example</source>
        <extracomment>Second caption line; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Играй на cs.mirelo.example</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>The clipboard holds no picture. Copy a picture, or a picture file, first.</source>
        <translation>В буфере обмена нет картинки. Сначала скопируйте картинку или файл картинки.</translation>
    </message>
    <message>
        <source>Mirelo reads only pictures on this computer and downloads nothing: &quot;%1&quot; is on the web. Save the picture from the browser first, then load it or drop the file.</source>
        <extracomment>%1 is the web address of the picture that was dropped</extracomment>
        <translation>Mirelo читает только картинки на этом компьютере и ничего не скачивает: «%1» находится в интернете. Сначала сохраните картинку из браузера, затем откройте её или перетащите файл.</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Вставленная картинка</translation>
    </message>
    <message>
        <source>There is no picture to save yet. Load a picture first with &quot;Load Image&quot;.</source>
        <translation>Сохранять пока нечего. Сначала откройте картинку кнопкой «Открыть картинку».</translation>
    </message>
</context>
<context>
    <name>mirelo::FramingChoices</name>
    <message>
        <source>%1 (this screen)</source>
        <extracomment>%1 is a screen shape such as 16:9 or a size such as 2560 × 1440; the list is about 20 characters wide</extracomment>
        <translation>%1 (этот экран)</translation>
    </message>
    <message>
        <source>Stretch</source>
        <extracomment>The Framing choices, in a list about 14 characters wide</extracomment>
        <translation>Растянуть</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>How the picture meets the player&apos;s screen</source>
        <translation>Как картинка ложится на экран игрока</translation>
    </message>
    <message>
        <source>Stretch: the whole picture, stretched to the screen&apos;s shape; a picture of another shape looks wider or narrower</source>
        <translation>Растянуть: вся картинка, растянутая до формата экрана; картинка с другими пропорциями выглядит шире или уже</translation>
    </message>
    <message>
        <source>Fill: the largest part of the picture that has the screen&apos;s shape; drag the picture to choose the part</source>
        <translation>Заполнить: наибольшая часть картинки в формате экрана; перетащите картинку, чтобы выбрать эту часть</translation>
    </message>
    <message>
        <source>Fit: the whole picture in its own shape, with black bars to the screen&apos;s shape</source>
        <translation>Вписать: вся картинка в своих пропорциях, с чёрными полосами до формата экрана</translation>
    </message>
    <message>
        <source>The shape of the player&apos;s screen: the game stretches its menu background over all of it</source>
        <translation>Формат экрана игрока: игра растягивает фон меню на весь экран</translation>
    </message>
    <message>
        <source>%1 (the game&apos;s layout)</source>
        <extracomment>An entry of the Size list, at most about 30 characters; %1 is a size such as &quot;1920 × 1080&quot;</extracomment>
        <translation>%1 (разметка игры)</translation>
    </message>
    <message>
        <source>This background is put together from its tiles, the game&apos;s frame already: it is saved as it is, whatever Framing and Screen say.</source>
        <extracomment>Framing and Screen are the captions of the two choices</extracomment>
        <translation>Фон собран из фрагментов и уже является кадром игры: он сохранится как есть, без учёта «Кадр» и «Экран».</translation>
    </message>
    <message>
        <source>The part chosen is smaller than the screen: it will look soft.</source>
        <translation>Выбранная часть меньше экрана: она будет выглядеть размыто.</translation>
    </message>
    <message>
        <source>%1 (the game, this screen)</source>
        <extracomment>A screen shape (&quot;16:9&quot;) that both the game and the screen Mirelo runs on have</extracomment>
        <translation>%1 (игра, этот экран)</translation>
    </message>
    <message>
        <source>%1 (the game)</source>
        <extracomment>A screen shape (&quot;4:3&quot;): that of the resolution the game runs at
----------
An HD size (&quot;1680 × 1050&quot;): the resolution the game runs at</extracomment>
        <translation>%1 (игра)</translation>
    </message>
</context>
<context>
    <name>mirelo::frmKeptBackgrounds</name>
    <message>
        <source>The original</source>
        <translation>Исходный фон</translation>
    </message>
    <message>
        <source>Damaged: it cannot be brought back</source>
        <translation>Повреждён: вернуть нельзя</translation>
    </message>
    <message>
        <source>No tiles</source>
        <translation>Нет фрагментов</translation>
    </message>
    <message>
        <source>1 tile missing</source>
        <translation>Отсутствует 1 фрагмент</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles missing</source>
        <translation>
            <numerusform>Отсутствует %n фрагмент</numerusform>
            <numerusform>Отсутствуют %n фрагмента</numerusform>
            <numerusform>Отсутствует %n фрагментов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile not shown</source>
        <translation>Не удаётся показать 1 фрагмент</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles not shown</source>
        <translation>
            <numerusform>Не удаётся показать %n фрагмент</numerusform>
            <numerusform>Не удаётся показать %n фрагмента</numerusform>
            <numerusform>Не удаётся показать %n фрагментов</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept backgrounds</source>
        <translation>Резервные копии фонов</translation>
    </message>
    <message>
        <source>Backgrounds of &quot;%1&quot;</source>
        <extracomment>%1 is a folder; the line&apos;s font shrinks to fit</extracomment>
        <translation>Фоны папки «%1»</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Фоны</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Bring back</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Brought back</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Возвращаемый</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>Вернуть фон из резервной копии от %1?

Слева — фон, который сейчас в игре, справа — возвращаемый. Текущий фон сначала сохраняется в резервной копии, так что потом его тоже можно будет вернуть.</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1 (the original)?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>Вернуть исходный фон из резервной копии от %1?

Слева — фон, который сейчас в игре, справа — возвращаемый. Текущий фон сначала сохраняется в резервной копии, так что потом его тоже можно будет вернуть.</translation>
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
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Note: Save to your CS Dir</source>
        <translation>Примечание: сохраните в папку CS</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкции</translation>
    </message>
</context>
<context>
    <name>mirelo::frm_FileSelect</name>
    <message>
        <source>Select a Directory to Save to</source>
        <translation>Выберите папку для сохранения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Файлы картинок</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>Сведения о картинке</translation>
    </message>
    <message>
        <source>Resize notice</source>
        <translation>Предупреждение об изменении размера</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Чтение картинки</translation>
    </message>
    <message>
        <source>Image will be Re-sized</source>
        <translation>Размер будет изменён</translation>
    </message>
</context>
</TS>
