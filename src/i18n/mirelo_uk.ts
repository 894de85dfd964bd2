<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>app</name>
    <message>
        <source>Turns a picture into the Counter-Strike menu background.</source>
        <translation>Перетворює зображення на фон меню Counter-Strike.</translation>
    </message>
    <message>
        <source>The picture to start with, loaded as &quot;Load Image&quot; does.</source>
        <translation>Зображення для початку роботи; його буде відкрито так само, як кнопкою «Відкрити зображення».</translation>
    </message>
</context>
<context>
    <name>background</name>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>заважає тека з такою самою назвою</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>теки не існує</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>це не тека</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>його теки не існує</translation>
    </message>
    <message>
        <source>Cannot write the HD background: no picture has been loaded. Load a picture first.</source>
        <translation>Не вдалося записати HD-фон: жодне зображення не відкрито. Спочатку відкрийте зображення.</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is missing.</source>
        <translation>Не вдалося прочитати фон у «%1»: немає фрагмента «%2».</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is %3 × %4 pixels, not %5 × %6.</source>
        <translation>Не вдалося прочитати фон у «%1»: фрагмент «%2» має розмір %3 × %4 пікселів, а не %5 × %6.</translation>
    </message>
    <message>
        <source>Cannot write the background: no picture has been loaded. Load a picture first.</source>
        <translation>Не вдалося записати фон: жодне зображення не відкрито. Спочатку відкрийте зображення.</translation>
    </message>
    <message>
        <source>Cannot write the background: the picture is %1 × %2 pixels, not 800 × 600.</source>
        <translation>Не вдалося записати фон: зображення має розмір %1 × %2 пікселів, а не 800 × 600.</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>О %2 фон збережено в «%1»; резервної копії попереднього фону цієї теки немає.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; the background it replaced is kept: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>О %2 фон збережено в «%1»; для заміненого фону створено резервну копію, відновити його можна кнопкою «Резервні копії...».</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>О %2 фон із резервної копії відновлено в «%1»; резервної копії попереднього фону цієї теки немає.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; the one it replaced is kept too: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>О %2 фон із резервної копії відновлено в «%1»; для заміненого фону теж створено резервну копію, відновити його можна кнопкою «Резервні копії...».</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>О %2 HD-фон Mirelo прибрано з гри, до якої належить «%1»; резервної копії попереднього фону цієї теки немає.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; the files it changed are kept: &quot;Kept backgrounds...&quot; brings them back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>О %2 HD-фон Mirelo прибрано з гри, до якої належить «%1»; для змінених файлів створено резервну копію, відновити їх можна кнопкою «Резервні копії...».</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Фон збережено в «%1»; резервної копії попереднього фону цієї теки немає.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; the background it replaced is kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Фон збережено в «%1»; для заміненого фону створено резервну копію, відновити його можна командою &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Фон із резервної копії відновлено в «%1»; резервної копії попереднього фону цієї теки немає.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; the one it replaced is kept too: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Фон із резервної копії відновлено в «%1»; для заміненого фону теж створено резервну копію, відновити його можна командою &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>HD-фон Mirelo прибрано з гри, до якої належить «%1»; резервної копії попереднього фону цієї теки немає.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; the files it changed are kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings them back.</source>
        <translation>HD-фон Mirelo прибрано з гри, до якої належить «%1»; для змінених файлів створено резервну копію, відновити їх можна командою &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Another save into &quot;%1&quot; is under way, so nothing was written. Try again once it has ended.</source>
        <translation>Зараз триває інше збереження в «%1», тому нічого не записано. Спробуйте ще раз, коли воно завершиться.</translation>
    </message>
    <message>
        <source>Cannot make the lock file &quot;%1&quot; that keeps two saves apart, so nothing was written.</source>
        <translation>Не вдалося створити файл блокування «%1», який не дає двом збереженням виконуватися одночасно, тому нічого не записано.</translation>
    </message>
    <message>
        <source>Cannot write the HD background into &quot;%1&quot;: it goes only into a Counter-Strike game&apos;s cstrike/resource/background folder. Nothing was written.</source>
        <translation>Не вдалося записати HD-фон у «%1»: його можна записати лише в теку cstrike/resource/background гри Counter-Strike. Нічого не записано.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game&apos;s background folder, so it has no HD background to take out. Nothing was changed.</source>
        <translation>«%1» не є текою фону гри Counter-Strike, тож HD-фону, який можна прибрати, там немає. Нічого не змінено.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty.</source>
        <translation>Файл «%1» порожній.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 × %3 pixels, not %4 × %5.</source>
        <translation>«%1» має розмір %2 × %3 пікселів, а не %4 × %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture of %2 × %3 pixels.</source>
        <translation>«%1» не є зображенням розміром %2 × %3 пікселів.</translation>
    </message>
    <message>
        <source>Now in the game</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Зараз у грі</translation>
    </message>
    <message>
        <source>The kept set &quot;%1&quot; has no readable list of its files.</source>
        <translation>Резервна копія «%1» не має придатного для читання списку своїх файлів.</translation>
    </message>
    <message>
        <source>The kept file &quot;%1&quot; is gone.</source>
        <translation>Файл резервної копії «%1» зник.</translation>
    </message>
    <message>
        <source>Cannot read the kept file &quot;%1&quot;: %2.</source>
        <translation>Не вдалося прочитати файл резервної копії «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot keep a copy of the background in &quot;%1&quot; before replacing it: &quot;%2&quot;: %3. Nothing was replaced.</source>
        <translation>Не вдалося створити резервну копію фону в «%1» перед його заміною: «%2»: %3. Нічого не замінено.</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>немає теки даних</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>не вдається створити теку</translation>
    </message>
    <message>
        <source>the kept set cannot be put in place</source>
        <translation>не вдається розмістити резервну копію</translation>
    </message>
    <message>
        <source>Nothing has been kept for &quot;%1&quot; yet, so there is nothing to put back. The folder was left as it is.</source>
        <translation>Для «%1» ще немає резервних копій, тож відновлювати нічого. Теку залишено без змін.</translation>
    </message>
    <message>
        <source>%1 A copy of it is kept before it is replaced, so nothing was replaced.</source>
        <extracomment>%1 is the sentence that says which file cannot be read and why</extracomment>
        <translation>%1 Перед заміною файлу Mirelo створює його резервну копію, тому нічого не замінено.</translation>
    </message>
    <message>
        <source>The background kept on %1 cannot be put back, because it is damaged: %2 The folder &quot;%3&quot; was left as it is.</source>
        <translation>Не вдалося відновити фон із резервної копії (%1), бо її пошкоджено: %2 Теку «%3» залишено без змін.</translation>
    </message>
</context>
<context>
    <name>base</name>
    <message>
        <source>the system could not put the file on the disk</source>
        <translation>системі не вдалося записати файл на диск</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Файлу немає</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Не вдається відкрити файл</translation>
    </message>
    <message>
        <source>Not a picture Mirelo reads</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Mirelo не розпізнає зображення</translation>
    </message>
    <message>
        <source>A kind Mirelo cannot read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Різновид, який Mirelo не читає</translation>
    </message>
    <message>
        <source>The file is damaged</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Файл пошкоджено</translation>
    </message>
    <message>
        <source>The picture is too large</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Зображення завелике</translation>
    </message>
    <message>
        <source>Not enough memory to read it</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Бракує пам’яті для читання</translation>
    </message>
    <message>
        <source>This is a folder</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Це тека</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Файл порожній</translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Не вдається прочитати файл</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;the file does not exist&quot;</extracomment>
        <translation>Не вдалося прочитати «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;a folder of that name is in the way&quot;</extracomment>
        <translation>Не вдалося записати «%1»: %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two items of a longer list; %2 is the next item</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;a, b and c&quot;; %1 holds every item before the last</extracomment>
        <translation>%1 і %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 lists three items, %n is how many more there are: &quot;a, b, c and 4 more&quot;</extracomment>
        <translation>
            <numerusform>%1 і ще %n</numerusform>
            <numerusform>%1 і ще %n</numerusform>
            <numerusform>%1 і ще %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>FileName: %1</source>
        <translation>Ім’я файлу: %1</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>Ширина: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Висота: %1</translation>
    </message>
    <message>
        <source>BPP: %1</source>
        <translation>Біт/піксель: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Формат: %1</translation>
    </message>
    <message>
        <source>FileSize %1</source>
        <translation>Розмір файлу: %1</translation>
    </message>
    <message>
        <source>ResUnits: %1</source>
        <translation>Од. роздільності: %1</translation>
    </message>
    <message>
        <source>ResX: %1</source>
        <translation>Роздільність X: %1</translation>
    </message>
    <message>
        <source>ResY: %1</source>
        <translation>Роздільність Y: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Помилка: %1</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>&quot;%1&quot; holds a whole background, which is the game&apos;s frame already: --frame, --screen and --focus do not apply to it and are ignored.</source>
        <translation>«%1» містить цілий фон, який уже є готовим кадром гри: --frame, --screen і --focus до нього не застосовуються й ігноруються.</translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3 з 12 фрагментів, %n файл HD-фону, оригінал, зберігається назавжди
</numerusform>
            <numerusform>  %1  %2  %3 з 12 фрагментів, %n файли HD-фону, оригінал, зберігається назавжди
</numerusform>
            <numerusform>  %1  %2  %3 з 12 фрагментів, %n файлів HD-фону, оригінал, зберігається назавжди
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3 з 12 фрагментів, %n файл HD-фону
</numerusform>
            <numerusform>  %1  %2  %3 з 12 фрагментів, %n файли HD-фону
</numerusform>
            <numerusform>  %1  %2  %3 з 12 фрагментів, %n файлів HD-фону
</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3 з 12 фрагментів, оригінал, зберігається назавжди
</translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3 з 12 фрагментів
</translation>
    </message>
    <message>
        <source>the preview cannot draw text here.</source>
        <translation>тут попередній перегляд не може малювати текст.</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>не вдається закодувати зображення</translation>
    </message>
    <message>
        <source>The preview &quot;%1&quot; cannot be written: %2.</source>
        <translation>Не вдалося записати попередній перегляд «%1»: %2.</translation>
    </message>
    <message>
        <source>Kept for %1 in %2:
</source>
        <translation>Резервні копії для %1 у %2:
</translation>
    </message>
    <message>
        <source>  nothing yet
</source>
        <translation>  поки що немає
</translation>
    </message>
    <message>
        <source>The game of &quot;%1&quot; has no HD background of Mirelo&apos;s to take out; nothing was changed.
</source>
        <translation>У грі, до якої належить «%1», немає HD-фону Mirelo, який можна прибрати; нічого не змінено.
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>A warning printed after the program&apos;s name; %1 is what is wrong</extracomment>
        <translation>попередження: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>A note printed after the program&apos;s name</extracomment>
        <translation>примітка: %1</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>помилка %1: %2</translation>
    </message>
    <message>
        <source>Try &apos;mirelo-export --help&apos; for more information.</source>
        <translation>Щоб дізнатися більше, виконайте &apos;mirelo-export --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be combined with another action</source>
        <translation>&apos;%1&apos; не можна поєднувати з іншою дією</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>параметр &apos;%1&apos; потребує значення</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--game&apos; needs a DIR</source>
        <translation>параметр &apos;--game&apos; потребує DIR</translation>
    </message>
    <message>
        <source>option &apos;--preview&apos; needs a FILE</source>
        <translation>параметр &apos;--preview&apos; потребує FILE</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;--hd&apos;: expected WxH in whole numbers, at least 640x480, or off</source>
        <translation>неприпустиме значення &apos;%1&apos; для параметра &apos;--hd&apos;: очікується WxH у цілих числах, щонайменше 640x480, або off</translation>
    </message>
    <message>
        <source>expected stretch, fill or fit</source>
        <translation>очікується stretch, fill або fit</translation>
    </message>
    <message>
        <source>expected W:H in whole numbers, from 1:4 to 4:1</source>
        <translation>очікується W:H у цілих числах, від 1:4 до 4:1</translation>
    </message>
    <message>
        <source>expected a number from 1 to 8</source>
        <translation>очікується число від 1 до 8</translation>
    </message>
    <message>
        <source>expected X,Y, each from 0 to 1</source>
        <translation>очікується X,Y, кожне від 0 до 1</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;: %3</source>
        <translation>неприпустиме значення &apos;%1&apos; для параметра &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;--focus&apos; needs &apos;--frame fill&apos;: only fill centres on a point</source>
        <translation>&apos;--focus&apos; потребує &apos;--frame fill&apos;: на точці центрується лише fill</translation>
    </message>
    <message>
        <source>&apos;--zoom&apos; needs &apos;--frame fill&apos;: only fill zooms into the picture</source>
        <translation>&apos;--zoom&apos; потребує &apos;--frame fill&apos;: збільшує зображення лише fill</translation>
    </message>
    <message>
        <source>&apos;--screen %1&apos; disagrees with &apos;--hd %2&apos;, whose shape it is</source>
        <translation>&apos;--screen %1&apos; не збігається з пропорціями &apos;--hd %2&apos;</translation>
    </message>
    <message>
        <source>&apos;--list-games&apos; takes no names and no other option</source>
        <translation>&apos;--list-games&apos; не приймає ні назв, ні інших параметрів</translation>
    </message>
    <message numerus="yes">
        <source>expected a PICTURE and at most one FOLDER, got %n name(s)</source>
        <translation>
            <numerusform>очікується PICTURE і не більше одного FOLDER, а отримано %n назву</numerusform>
            <numerusform>очікується PICTURE і не більше одного FOLDER, а отримано %n назви</numerusform>
            <numerusform>очікується PICTURE і не більше одного FOLDER, а отримано %n назв</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;--hd off&apos; takes at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>&apos;--hd off&apos; приймає не більше одного FOLDER, а отримано %n назву</numerusform>
            <numerusform>&apos;--hd off&apos; приймає не більше одного FOLDER, а отримано %n назви</numerusform>
            <numerusform>&apos;--hd off&apos; приймає не більше одного FOLDER, а отримано %n назв</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>очікується не більше одного FOLDER, а отримано %n назву</numerusform>
            <numerusform>очікується не більше одного FOLDER, а отримано %n назви</numerusform>
            <numerusform>очікується не більше одного FOLDER, а отримано %n назв</numerusform>
        </translation>
    </message>
    <message>
        <source>name either a FOLDER or the game with &apos;--game&apos;, not both</source>
        <translation>вкажіть або FOLDER, або гру через &apos;--game&apos;, але не обидва одразу</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game folder: name the cstrike folder that holds liblist.gam, or the Half-Life folder above it.</source>
        <translation>«%1» не є текою гри Counter-Strike: вкажіть теку cstrike, що містить liblist.gam, або теку Half-Life над нею.</translation>
    </message>
    <message>
        <source>%1
Name the FOLDER, or the game folder with --game DIR.</source>
        <extracomment>%1 says that no game was found and where it was looked for</extracomment>
        <translation>%1
Вкажіть FOLDER або теку гри через --game DIR.</translation>
    </message>
    <message>
        <source>&apos;--hd&apos; needs a game, and &quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it. Nothing was written.</source>
        <translation>для &apos;--hd&apos; потрібна гра, а «%1» не належить до жодної встановленої копії Counter-Strike: ні в цій теці, ні вище немає теки cstrike з liblist.gam. Нічого не записано.</translation>
    </message>
    <message>
        <source>no Counter-Strike installation found. Steam was looked for in:
  %1</source>
        <translation>не знайдено встановленого Counter-Strike. Steam шукали в таких теках:
  %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it.</source>
        <translation>«%1» не належить до жодної встановленої копії Counter-Strike: ні в цій теці, ні вище немає теки cstrike з liblist.gam.</translation>
    </message>
    <message>
        <source>Framed for a %1 screen: the game in &quot;%2&quot; runs at %3 × %4 (%5, &quot;%6&quot;). --screen W:H frames for another.</source>
        <extracomment>%1 a screen shape (&quot;16:10&quot;), %2 a folder, %3 × %4 the resolution, %5 where it was read (&quot;the game&apos;s settings&quot;, &quot;the launch options&quot;), %6 the file</extracomment>
        <translation>Кадр створено для екрана %1: гра в «%2» працює з роздільністю %3 × %4 (%5, «%6»). Для іншого екрана — --screen W:H.</translation>
    </message>
    <message>
        <source>Framed for a 4:3 screen: the resolution the game in &quot;%1&quot; runs at is not known. --screen W:H names the player&apos;s.</source>
        <translation>Кадр створено для екрана 4:3: невідомо, з якою роздільністю працює гра в «%1». Екран гравця можна вказати через --screen W:H.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Counter-Strike installations; this works on the first, &quot;%1&quot; (%2). Name another with --game DIR (--list-games lists them).</source>
        <translation>
            <numerusform>Знайдено %n встановлену копію Counter-Strike; використовується перша, «%1» (%2). Іншу можна вказати через --game DIR (--list-games показує їх список).</numerusform>
            <numerusform>Знайдено %n встановлені копії Counter-Strike; використовується перша, «%1» (%2). Іншу можна вказати через --game DIR (--list-games показує їх список).</numerusform>
            <numerusform>Знайдено %n встановлених копій Counter-Strike; використовується перша, «%1» (%2). Іншу можна вказати через --game DIR (--list-games показує їх список).</numerusform>
        </translation>
    </message>
    <message>
        <source>Xash3D FWGS was looked for in:
  %1</source>
        <translation>Xash3D FWGS шукали в таких теках:
  %1</translation>
    </message>
    <message>
        <source>Wine prefixes looked in:
  %1</source>
        <translation>Переглянуті префікси Wine:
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
        <translation>Виклик: mirelo-export [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
        mirelo-export [FRAMING] [--game DIR] [--quiet] [--] FOLDER_WITH_TILES [FOLDER]
        mirelo-export --hd WxH [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
        mirelo-export --hd off [--game DIR] [--quiet] [FOLDER]
        mirelo-export --check | --restore | --restore-original | --backups [--game DIR] [FOLDER]
        mirelo-export --preview FILE.png [--hd WxH] [FRAMING] [--game DIR] [--] PICTURE [FOLDER]
        mirelo-export --list-games
Записує дванадцять фрагментів фону меню Counter-Strike (800_&lt;row&gt;_&lt;column&gt;_loading.tga),
створених із PICTURE, у FOLDER: або всі, або жодного. Зображення, розмір якого не 800 x 600
пікселів, спершу кадрується до цього розміру (розтягується, якщо --frame не вказує іншого);
тека з дванадцятьма фрагментами читається як одне зображення, яке вони складають. Файли
з такими назвами замінюються; інших файлів у FOLDER програма не торкається, а для файлів,
які замінює збереження, спершу створюється резервна копія в теці даних Mirelo. Без FOLDER
фрагменти записуються в cstrike/resource/background першої знайденої встановленої копії
Counter-Strike (спершу зі Steam, потім Xash3D FWGS, потім під Wine; якщо цієї теки немає, її
буде створено). Збереження чи відновлення друкує у стандартний вивід один рядок із назвою теки
(якщо не вказано --quiet). Після нього все, що завадить грі показати фрагменти, а також
пошкодження, з якими відкрилося зображення, виводиться у стандартний потік помилок рядками, що
починаються з &apos;mirelo-export: попередження:&apos;. Тека фрагментів уже є готовим кадром гри: FRAMING
до неї не застосовується.

FRAMING: гра розтягує свій кадр 800 x 600 на весь екран; кадр створюється під пропорції
екрана гравця, щоб зображення зберегло на ньому свої пропорції:
  --frame stretch     усе зображення, без збереження пропорцій (типово)
  --frame fill        найбільша частина зображення з пропорціями екрана
  --frame fit         усе зображення, із чорними смугами до пропорцій екрана
  --screen W:H        пропорції екрана, від 1:4 до 4:1 (типово — пропорції роздільності,
                      з якою працює гра, якщо її файли це вказують; інакше 4:3)
  --focus X,Y         точка, на яку центрується fill, у частках ширини й висоти
                      зображення, 0,0 — верхній лівий кут (типово 0.5,0.5); лише
                      з --frame fill
  --zoom Z            наскільки fill збільшує зображення: від 1 (найбільша його частина
                      з пропорціями екрана) до 8 (частина у 8 разів вужча й нижча),
                      навколо точки --focus; можна дробове число; лише з --frame fill

HD: гра малює чіткий фон високої роздільності, коли liblist.gam у cstrike містить
hd_background &quot;1&quot;:
  --hd WxH            також записати HD-фон Mirelo для екрана W x H (пропорції екрана тоді
                      W:H; щонайменше 640x480; понад 3840x1600 — найбільший розмір цих
                      пропорцій у цих межах): його фрагменти mirelo_hd_&lt;row&gt;_&lt;column&gt;.tga
                      поруч із дванадцятьма, cstrike/resource/HD_BackgroundLayout.txt і
                      HD_BackgroundLoadingLayout.txt, а також прапорець у liblist.gam, одним
                      збереженням, спершу з резервною копією, як і будь-яке збереження.
                      Потрібна гра: знайдена, вказана через --game або та, у якій лежить
                      FOLDER; файли записуються в цю гру. Поки діє HD-фон Mirelo, кожне
                      збереження записує й його.
  --hd off            знову прибрати HD-фон Mirelo і рядок прапорця, спершу створивши
                      резервну копію (про це повідомляє один рядок у стандартному виводі,
                      як після збереження)

  --game DIR          гра, у яку записувати (або з якою працювати): тека cstrike, що містить
                      liblist.gam, або тека Half-Life (чи Xash3D FWGS) над нею — зі Steam,
                      Xash3D FWGS, Wine або окрема копія
  --list-games        вивести кожну знайдену встановлену копію, по одній у рядку: її теку
                      cstrike, тип і роздільність, з якою вона працює (WxH або unknown),
                      через табуляцію
  --check             нічого не записувати; перевірити FOLDER (або теку фону гри)
  --restore           відновити файли, які замінило останнє збереження в FOLDER
  --restore-original  відновити найперші файли, для яких створено резервну копію для FOLDER
  --backups           показати резервні копії для FOLDER, від найновішої
  --quiet             нічого не друкувати у стандартний вивід після збереження чи відновлення
                      і не виводити повідомлення про екран, для якого створено кадр
  --preview FILE.png  не записувати фрагменти, а записати екран гравця (пропорцій --screen,
                      шириною 1920 пікселів; з --hd WxH — W x H пікселів і з HD-фоном) таким,
                      яким його зробить збереження, з головним меню гри поверх зображення,
                      як зображення PNG: меню гри, у якій лежить FOLDER, інакше — гри
                      --game DIR, інакше — знайденої гри, інакше — стандартне
  --help              показати цю довідку й вийти
  --version           показати версію й вийти
  --                  вважати кожен наступний аргумент назвою, навіть якщо він
                      починається з дефіса
Параметри зі значенням приймають його наступним аргументом або після &apos;=&apos; (--frame=fill).

Код виходу: 0 — записано (або перевірено, або виведено список), 1 — збій зображення чи
теки, гру не знайдено, гра не може малювати запитаний HD-фон або немає резервної копії
для відновлення, 2 — неправильний виклик. Попередження на нього не впливають.
</translation>
    </message>
</context>
<context>
    <name>framing</name>
    <message>
        <source>This picture is %1 and the screen %2: Stretch widens it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Зображення %1, екран %2: «Розтягнути» розширить його; «Заповнити» і «Вписати» збережуть пропорції</translation>
    </message>
    <message>
        <source>This picture is %1 and the screen %2: Stretch narrows it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Зображення %1, екран %2: «Розтягнути» звузить його; «Заповнити» і «Вписати» збережуть пропорції</translation>
    </message>
</context>
<context>
    <name>frmKeptBackgrounds</name>
    <message>
        <source>Nothing has been kept for this folder yet. Every save keeps the background it replaces, and it is listed here.</source>
        <translation>Для цієї теки ще немає резервних копій. Кожне збереження створює резервну копію фону, який воно замінює, і її буде показано тут.</translation>
    </message>
</context>
<context>
    <name>frmSaveImage</name>
    <message>
        <source>Select a dir to output your background file to. For the background to be displayed it must be saved to (or copied to) the CS sub dir resource\background. eg c:\Program Files\steam\steamApp\&lt;your_email&gt;\counter-strike \cstrike\resource\background  NOTE: The current background file WILL be overwritten without wanring.</source>
        <extracomment>The save dialog&apos;s instructions, shown in a box of about 30 characters by 10 lines</extracomment>
        <translation>Виберіть теку, у яку зберегти файл фону. Щоб фон з’явився в грі, його потрібно зберегти (або скопіювати) в підтеку CS resource\background, наприклад c:\Program Files\steam\steamApp\&lt;your_email&gt;\counter-strike \cstrike\resource\background  УВАГА: поточний файл фону БУДЕ перезаписано без попередження.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>Головне меню може показати новий фон не зовсім так, як його скадровано: у макеті «%1» змішано режими малювання (одні фрагменти «scaled», інші ні), а Mirelo кадрує зображення за режимом більшості з них (розтягування на весь екран).</translation>
    </message>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>Головне меню може показати новий фон не зовсім так, як його скадровано: у макеті «%1» змішано режими малювання (одні фрагменти «scaled», інші ні), а Mirelo кадрує зображення за режимом більшості з них (заповнення всього екрана).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>Екран завантаження може показати новий фон не зовсім так, як його скадровано: у макеті «%1» змішано режими малювання (одні фрагменти «scaled», інші ні), а Mirelo кадрує зображення за режимом більшості з них (розтягування на весь екран).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>Екран завантаження може показати новий фон не зовсім так, як його скадровано: у макеті «%1» змішано режими малювання (одні фрагменти «scaled», інші ні), а Mirelo кадрує зображення за режимом більшості з них (заповнення всього екрана).</translation>
    </message>
    <message>
        <source>The game has no layout for it: neither &quot;%1&quot; nor &quot;%2&quot; exists.</source>
        <translation>Для нього в грі немає макета: не існує ні «%1», ні «%2».</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>Не вдається прочитати його макет «%1» (%2).</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; does not draw the saved tiles at their places: %2.</source>
        <translation>Його макет «%1» не малює збережені фрагменти на їхніх місцях: %2.</translation>
    </message>
    <message>
        <source>%1 Mirelo never changes the files in valve; a standard layout saved as &quot;%2&quot; would be read in its place.</source>
        <extracomment>%1 says what the layout file does wrong; %2 is the path a standard layout would take</extracomment>
        <translation>%1 Mirelo ніколи не змінює файли в valve; стандартний макет, збережений як «%2», читався б замість нього.</translation>
    </message>
    <message>
        <source>The main menu will not show the new background; the loading screen will. %1</source>
        <translation>Головне меню не покаже новий фон, а екран завантаження покаже. %1</translation>
    </message>
    <message>
        <source>The main menu will not show the new background. %1</source>
        <translation>Головне меню не покаже новий фон. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background; the loading screen will. %1</source>
        <translation>Головне меню може не показати новий фон, а екран завантаження покаже. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background. %1</source>
        <translation>Головне меню може не показати новий фон. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background; the main menu will. %1</source>
        <translation>Екран завантаження не покаже новий фон, а головне меню покаже. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background. %1</source>
        <translation>Екран завантаження не покаже новий фон. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background; the main menu will. %1</source>
        <translation>Екран завантаження може не показати новий фон, а головне меню покаже. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background. %1</source>
        <translation>Екран завантаження може не показати новий фон. %1</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show a tile from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds a tile of the same name (%2).</source>
        <extracomment>%1 is a folder of the game, %2 the tile&apos;s file name</extracomment>
        <translation>Головне меню та екран завантаження показуватимуть замість фрагмента нового фону фрагмент із «%1»: гра шукає файли в цій теці раніше, ніж у cstrike, а в ній є фрагмент із такою самою назвою (%2).</translation>
    </message>
    <message numerus="yes">
        <source>The main menu and the loading screen will show %n tiles from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds %n tiles of the same names (%2).</source>
        <extracomment>%1 is a folder of the game, %2 lists the tiles&apos; file names</extracomment>
        <translation>
            <numerusform>Головне меню та екран завантаження показуватимуть замість фрагментів нового фону %n фрагмент із «%1»: гра шукає файли в цій теці раніше, ніж у cstrike, а в ній є %n фрагмент із такими самими назвами (%2).</numerusform>
            <numerusform>Головне меню та екран завантаження показуватимуть замість фрагментів нового фону %n фрагменти з «%1»: гра шукає файли в цій теці раніше, ніж у cstrike, а в ній є %n фрагменти з такими самими назвами (%2).</numerusform>
            <numerusform>Головне меню та екран завантаження показуватимуть замість фрагментів нового фону %n фрагментів із «%1»: гра шукає файли в цій теці раніше, ніж у cstrike, а в ній є %n фрагментів із такими самими назвами (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The game will not show the new background: it was saved into &quot;%1&quot;, but this game reads its menu background from &quot;%2&quot;.</source>
        <translation>Гра не покаже новий фон: його збережено в «%1», а ця гра бере фон меню з «%2».</translation>
    </message>
    <message>
        <source>%1 Whether the game uses its HD layouts is not known.</source>
        <extracomment>%1 says why liblist.gam cannot be read</extracomment>
        <translation>%1 Невідомо, чи використовує гра свої HD-макети.</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show Half-Life&apos;s own picture from &quot;%1&quot;, not the new background: cstrike&apos;s liblist.gam turns the high-resolution background on (hd_background &quot;1&quot;), and cstrike has no high-resolution layout of its own.</source>
        <translation>Головне меню та екран завантаження показуватимуть власне зображення Half-Life з «%1», а не новий фон: liblist.gam у cstrike вмикає фон високої роздільності (hd_background &quot;1&quot;), а власного макета високої роздільності в cstrike немає.</translation>
    </message>
    <message>
        <source>%1 The HD background needs it changed, so nothing was written.</source>
        <extracomment>%1 says why liblist.gam cannot be read or changed</extracomment>
        <translation>%1 Для HD-фону цей файл треба змінити, тому нічого не записано.</translation>
    </message>
    <message>
        <source>The game draws HD backgrounds of at most %1 × %2 pixels, so the HD background is made at %3 × %4 for the %5 × %6 screen; the game scales it up.</source>
        <translation>Гра малює HD-фони розміром не більше %1 × %2 пікселів, тож для екрана %5 × %6 HD-фон створено розміром %3 × %4; гра його збільшує.</translation>
    </message>
    <message>
        <source>a copy outside Steam</source>
        <translation>копія поза Steam</translation>
    </message>
    <message>
        <source>Wine (prefix %1)</source>
        <translation>Wine (префікс %1)</translation>
    </message>
    <message>
        <source>an older Half-Life engine</source>
        <translation>старіший рушій Half-Life</translation>
    </message>
    <message>
        <source>Half-Life&apos;s engine</source>
        <translation>рушій Half-Life</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no &quot;libraryfolders&quot; block.</source>
        <translation>Пропущено «%1»: у ньому немає блоку «libraryfolders».</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: a file of that name is in the way.</source>
        <translation>Не вдалося створити теку «%1»: заважає файл із такою самою назвою.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Не вдалося створити теку «%1».</translation>
    </message>
    <message>
        <source>it is laid out for %1, not 800 × 600</source>
        <translation>він розрахований на %1, а не на 800 × 600</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <extracomment>A file the layout draws: %1 is its path in the game, %2 and %3 where its top left corner is</extracomment>
        <translation>%1 у позиції %2 %3</translation>
    </message>
    <message>
        <source>%1 a second time</source>
        <extracomment>%1 is a tile&apos;s path in the game, drawn twice by the layout</extracomment>
        <translation>%1 удруге</translation>
    </message>
    <message>
        <source>it draws no tiles at all</source>
        <translation>він не малює жодного фрагмента</translation>
    </message>
    <message>
        <source>it draws %1 instead</source>
        <translation>натомість він малює %1</translation>
    </message>
    <message>
        <source>it leaves out %1</source>
        <translation>він пропускає %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two things wrong with a layout file, each a clause such as &quot;it draws no tiles at all&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>every backup name is taken</source>
        <translation>усі імена для резервних копій зайняті</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A file&apos;s path in quotes, as the language quotes a path in a sentence</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old file as %2. Replace it?</source>
        <extracomment>%1 is a layout file&apos;s path, %2 the name its old content is kept under</extracomment>
        <translation>Mirelo може замінити %1 стандартним макетом, який малює всі дванадцять фрагментів на їхніх місцях, а старий файл зберегти під назвою %2. Замінити його?</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old files as %2. Replace them?</source>
        <extracomment>%1 lists layout files, %2 the names their old contents are kept under, in the same order</extracomment>
        <translation>Mirelo може замінити %1 стандартним макетом, який малює всі дванадцять фрагментів на їхніх місцях, а старі файли зберегти під назвами %2. Замінити їх?</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>Не вдалося створити резервну копію «%1»: %2. Файл залишено без змін.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>Не вдалося замінити «%1»: %2. Файл залишено без змін.</translation>
    </message>
    <message>
        <source>the launch options</source>
        <extracomment>Where the game&apos;s resolution was read</extracomment>
        <translation>параметри запуску</translation>
    </message>
    <message>
        <source>the game&apos;s settings</source>
        <translation>налаштування гри</translation>
    </message>
    <message>
        <source>the launch options and the game&apos;s settings</source>
        <translation>параметри запуску й налаштування гри</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2.</source>
        <translation>Пропущено «%1»: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>його не вдається прочитати (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>він більший за %1 MiB</translation>
    </message>
    <message>
        <source>line %1 holds binary data, not text</source>
        <translation>рядок %1 містить двійкові дані, а не текст</translation>
    </message>
    <message>
        <source>it ends inside a quoted string that starts on line %1</source>
        <translation>файл закінчується всередині тексту в лапках, що починається в рядку %1</translation>
    </message>
    <message>
        <source>it ends before the block &quot;%1&quot; opened on line %2 is closed</source>
        <translation>файл закінчується раніше, ніж закрито блок «%1», відкритий у рядку %2</translation>
    </message>
    <message>
        <source>line %1 has a &quot;}&quot; that closes no block</source>
        <translation>у рядку %1 є «}», яка не закриває жодного блоку</translation>
    </message>
    <message>
        <source>line %1 opens a block that has no name</source>
        <translation>у рядку %1 відкривається блок без назви</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; on line %2 has no value</source>
        <translation>ключ «%1» у рядку %2 не має значення</translation>
    </message>
    <message>
        <source>it ends in the middle of a UTF-16 character</source>
        <translation>файл обривається посередині символу UTF-16</translation>
    </message>
    <message>
        <source>it is not UTF-16 text</source>
        <translation>це не текст UTF-16</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n seconds: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>Пошук гри в «%1» зупинено через %n секунду: Mirelo не переглядає теки такого обсягу. Копію гри, що лежить там, можна вказати напряму.</numerusform>
            <numerusform>Пошук гри в «%1» зупинено через %n секунди: Mirelo не переглядає теки такого обсягу. Копію гри, що лежить там, можна вказати напряму.</numerusform>
            <numerusform>Пошук гри в «%1» зупинено через %n секунд: Mirelo не переглядає теки такого обсягу. Копію гри, що лежить там, можна вказати напряму.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n folders: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>Пошук гри в «%1» зупинено після %n переглянутої теки: Mirelo не переглядає теки такого обсягу. Копію гри, що лежить там, можна вказати напряму.</numerusform>
            <numerusform>Пошук гри в «%1» зупинено після %n переглянутих тек: Mirelo не переглядає теки такого обсягу. Копію гри, що лежить там, можна вказати напряму.</numerusform>
            <numerusform>Пошук гри в «%1» зупинено після %n переглянутих тек: Mirelo не переглядає теки такого обсягу. Копію гри, що лежить там, можна вказати напряму.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a registry file (it does not start with &quot;WINE REGISTRY Version 2&quot;, &quot;REGEDIT4&quot; or &quot;Windows Registry Editor Version 5.00&quot;)</source>
        <translation>це не файл реєстру (він не починається з «WINE REGISTRY Version 2», «REGEDIT4» або «Windows Registry Editor Version 5.00»)</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>він порожній</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>він містить двійкові дані, а не текст</translation>
    </message>
    <message>
        <source>Cannot write an HD background into the game in &quot;%1&quot;: its engine draws none (Half-Life&apos;s own HD layout, valve/resource/HD_BackgroundLayout.txt, is missing, as in the builds from before 2023). Nothing was written.</source>
        <translation>Не вдалося записати HD-фон у гру в «%1»: її рушій його не малює (немає власного HD-макета Half-Life, valve/resource/HD_BackgroundLayout.txt, як у збірках до 2023 року). Нічого не записано.</translation>
    </message>
    <message>
        <source>Checked the game in &quot;%1&quot; (%2) as %3 draws its menu.</source>
        <extracomment>%1 is a folder, %2 how the game was installed (&quot;Steam&quot;, &quot;Wine (prefix ...)&quot;), %3 an engine&apos;s name (&quot;Xash3D FWGS&quot;, &quot;Half-Life&apos;s engine&quot;, &quot;an older Half-Life engine&quot;)</extracomment>
        <translation>Гру в «%1» (%2) перевірено так, як її меню малює %3.</translation>
    </message>
</context>
<context>
    <name>gamemenu</name>
    <message>
        <source>Passed over a damaged entry of &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file, %2 what is damaged and on which line</extracomment>
        <translation>Пропущено пошкоджений запис у «%1»: %2.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no Tokens block.</source>
        <translation>Пропущено «%1»: у ньому немає блоку Tokens.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no entry of the main menu.</source>
        <translation>Пропущено «%1»: у ньому немає жодного пункту головного меню.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 menu entries; the rest are left out.</source>
        <translation>У «%1» пунктів меню більше, ніж %2; решту пропущено.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the MenuLarge font no height from 1 to %2 pixels; that size is left out.</source>
        <translation>«%1» не задає для шрифту MenuLarge висоту від 1 до %2 пікселів; цей розмір пропущено.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no number of pixels from %4 to %5; the stock %6 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 to %5 the range it must lie in, %6 the stock value drawn instead</extracomment>
        <translation>«%1» задає для %2 значення «%3», а це не кількість пікселів від %4 до %5; використано стандартне значення %6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no colour; the stock %4 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 the stock colour drawn instead</extracomment>
        <translation>«%1» задає для %2 значення «%3», а це не колір; використано стандартний колір %4.</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The game&apos;s own main menu entries, as the game words them in this language</extracomment>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Find Servers</source>
        <translation>Знайти сервери</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
</context>
<context>
    <name>gameview</name>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its main menu.</source>
        <extracomment>%1 is a layout file&apos;s name</extracomment>
        <translation>У грі немає макета «%1» для головного меню.</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its loading screen.</source>
        <translation>У грі немає макета «%1» для екрана завантаження.</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; cannot be read (%2).</source>
        <extracomment>%1 is a layout file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>Не вдається прочитати макет головного меню «%1» (%2).</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>Не вдається прочитати макет екрана завантаження «%1» (%2).</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; gives no usable resolution.</source>
        <extracomment>%1 is a layout file&apos;s path</extracomment>
        <translation>Макет головного меню «%1» не задає придатної роздільності.</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; gives no usable resolution.</source>
        <translation>Макет екрана завантаження «%1» не задає придатної роздільності.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>Файлу «%1» немає.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 KiB, which no liblist.gam is; it was not read.</source>
        <translation>«%1» більший за %2 KiB, а такого великого liblist.gam не буває; його не прочитано.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>Не вдається прочитати «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read whole.</source>
        <translation>Не вдається прочитати «%1» повністю.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds binary data, not the text a liblist.gam is; it was left as it is.</source>
        <translation>«%1» містить двійкові дані, а не текст, яким має бути liblist.gam; файл залишено без змін.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it gives no usable resolution, or more than one.</source>
        <translation>Mirelo не може заповнити цей макет: він не задає придатної роздільності або задає кілька.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it is laid out for %1 × %2, and Mirelo fills layouts of at most %3 pixels a side.</source>
        <extracomment>%1 × %2 is the layout&apos;s resolution, %3 the largest side Mirelo fills</extracomment>
        <translation>Mirelo не заповнює цей макет: його розраховано на %1 × %2, а Mirelo заповнює макети не більше %3 пікселів по стороні.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it draws %1 tiles, and Mirelo fills at most %2.</source>
        <translation>Mirelo не заповнює цей макет: фрагментів у ньому — %1, а Mirelo заповнює не більше %2.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it names &quot;%1&quot;, which lies outside the game&apos;s folder, and Mirelo writes nothing there.</source>
        <translation>Mirelo не заповнює цей макет: у ньому вказано «%1», що лежить поза текою гри, а туди Mirelo нічого не записує.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws no tiles.</source>
        <translation>Mirelo не може заповнити цей макет: він не малює жодного фрагмента.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at %2 %3, outside its %4 × %5.</source>
        <extracomment>%1 is a file name, %2 %3 the place it is drawn at, %4 × %5 the layout&apos;s size</extracomment>
        <translation>Mirelo не може заповнити цей макет: він малює «%1» у точці %2 %3, поза своїми межами %4 × %5.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws two tiles at %1 %2.</source>
        <translation>Mirelo не може заповнити цей макет: він малює два фрагменти в точці %1 %2.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: no tile covers its place at %1 %2.</source>
        <translation>Mirelo не може заповнити цей макет: місце в точці %1 %2 не покриває жоден фрагмент.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; lies in valve, which Mirelo never changes.</source>
        <translation>Mirelo не заповнює цей макет: його фрагмент «%1» лежить у теці valve, яку Mirelo ніколи не змінює.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: its tile &quot;%1&quot; is in neither cstrike nor valve.</source>
        <translation>Mirelo не може заповнити цей макет: його фрагмента «%1» немає ні в cstrike, ні у valve.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; is no TGA file.</source>
        <translation>Mirelo не заповнює цей макет: його фрагмент «%1» — не файл TGA.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at two places.</source>
        <translation>Mirelo не може заповнити цей макет: він малює «%1» у двох місцях.</translation>
    </message>
</context>
<context>
    <name>imaging</name>
    <message>
        <source>the imaging library gave no reason</source>
        <translation>бібліотека зображень не вказала причини</translation>
    </message>
    <message>
        <source>the file is damaged: its picture data is broken</source>
        <translation>файл пошкоджено: дані зображення зіпсовано</translation>
    </message>
    <message>
        <source>the file is damaged: it ends before the picture does</source>
        <translation>файл пошкоджено: він закінчується раніше, ніж зображення</translation>
    </message>
    <message>
        <source>the file is damaged: its structure is broken</source>
        <translation>файл пошкоджено: його структуру порушено</translation>
    </message>
    <message>
        <source>the picture is stored in a way that Mirelo cannot read</source>
        <translation>зображення збережено у спосіб, який Mirelo не може прочитати</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo can read</source>
        <translation>зображення більше, ніж може прочитати Mirelo</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (%3).</source>
        <translation>Не вдалося прочитати «%1»: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it needs more memory than the %2 MiB that Mirelo uses for pictures.</source>
        <translation>Не вдалося прочитати «%1»: потрібно більше пам’яті, ніж %2 MiB, які Mirelo відводить для зображень.</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>не вдається відкрити файл</translation>
    </message>
    <message>
        <source>it is not a picture of a type that Mirelo reads</source>
        <translation>це не зображення у форматі, який читає Mirelo</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture&apos;s header is damaged (its checksum does not match).</source>
        <translation>Не вдалося прочитати «%1»: заголовок зображення пошкоджено (контрольна сума не збігається).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it ends before the picture does.</source>
        <translation>Не вдалося прочитати «%1»: файл пошкоджено: він закінчується раніше, ніж зображення.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged in part, so some of it may show shifted, repeated or grey blocks (%2).</source>
        <translation>Зображення «%1» частково пошкоджено, тож у деяких місцях можуть з’явитися зсунуті, повторені або сірі блоки (%2).</translation>
    </message>
    <message>
        <source>the HEIF data is damaged</source>
        <translation>дані HEIF пошкоджено</translation>
    </message>
    <message>
        <source>it uses a HEIF variant that Mirelo does not read</source>
        <translation>у ньому використано різновид HEIF, який Mirelo не читає</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo accepts</source>
        <translation>зображення більше, ніж приймає Mirelo</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>недостатньо пам’яті</translation>
    </message>
    <message>
        <source>its pictures are coded in a way that Mirelo does not read</source>
        <translation>його зображення закодовано у спосіб, який Mirelo не читає</translation>
    </message>
    <message>
        <source>it is an image sequence without a still picture, which Mirelo does not read</source>
        <translation>це послідовність зображень без нерухомого кадру, а такі Mirelo не читає</translation>
    </message>
    <message>
        <source>the file gives the picture no size</source>
        <translation>файл не вказує розміру зображення</translation>
    </message>
    <message>
        <source>the HEIF file holds no picture</source>
        <translation>файл HEIF не містить зображення</translation>
    </message>
    <message>
        <source>the JPEG XL data is damaged</source>
        <translation>дані JPEG XL пошкоджено</translation>
    </message>
    <message>
        <source>decoding it needs more than the %1 MiB that Mirelo allows</source>
        <translation>для декодування потрібно більше, ніж %1 MiB, які дозволяє Mirelo</translation>
    </message>
    <message>
        <source>it is a JPEG XL picture of CMYK inks, which Mirelo does not read</source>
        <translation>це зображення JPEG XL у фарбах CMYK, а такі Mirelo не читає</translation>
    </message>
    <message>
        <source>the picture data is cut short</source>
        <translation>дані зображення обірвано</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>файл не містить зображення</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it holds no picture.</source>
        <translation>Не вдалося прочитати «%1»: файл пошкоджено: у ньому немає зображення.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: out of memory.</source>
        <translation>Не вдалося прочитати «%1»: недостатньо пам’яті.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture is %2 × %3 pixels, more than the %4 megapixels (at most %5 pixels a side) that Mirelo accepts.</source>
        <translation>Не вдалося прочитати «%1»: зображення має розмір %2 × %3 пікселів, а це більше, ніж %4 Мп (не більше %5 пікселів по стороні), які приймає Mirelo.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it gives the picture no size.</source>
        <translation>Не вдалося прочитати «%1»: файл пошкоджено: у ньому не вказано розміру зображення.</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than the %3 megapixels (at most %4 pixels a side) that Mirelo accepts</source>
        <translation>зображення має розмір %1 × %2 пікселів, а це більше, ніж %3 Мп (не більше %4 пікселів по стороні), які приймає Mirelo</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a picture of a type that Mirelo reads.</source>
        <translation>Не вдалося прочитати «%1»: це не зображення у форматі, який читає Mirelo.</translation>
    </message>
    <message>
        <source>the WebP data is damaged or cut short</source>
        <translation>дані WebP пошкоджено або обірвано</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is empty.</source>
        <translation>Не вдалося прочитати «%1»: файл порожній.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is larger than the %2 MiB that Mirelo reads.</source>
        <extracomment>%1 names the picture, %2 is a number of mebibytes</extracomment>
        <translation>Не вдалося прочитати «%1»: файл більший за %2 MiB, які може прочитати Mirelo.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: there is no room to hold it (%2).</source>
        <extracomment>%1 names the picture, %2 is the system&apos;s reason</extracomment>
        <translation>Не вдалося прочитати «%1»: немає місця, щоб тимчасово зберегти дані (%2).</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>файл не вказано</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файлу не існує</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>це тека, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>the file is larger than the %1 MiB that Mirelo reads</source>
        <translation>файл більший за %1 MiB, які може прочитати Mirelo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message>
        <source>The work was cancelled.</source>
        <translation>Операцію скасовано.</translation>
    </message>
    <message>
        <source>Cannot resize: no picture has been loaded.</source>
        <translation>Не вдалося змінити розмір: жодне зображення не відкрито.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 × %2 pixels.</source>
        <translation>Не вдалося змінити розмір до %1 × %2 пікселів.</translation>
    </message>
    <message>
        <source>Cannot resize the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Не вдалося змінити розмір зображення: %1.</translation>
    </message>
    <message>
        <source>Cannot shrink: no picture has been loaded.</source>
        <translation>Не вдалося зменшити: жодне зображення не відкрито.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture of %1 × %2 pixels to %3 × %4.</source>
        <translation>Не вдалося зменшити зображення з %1 × %2 пікселів до %3 × %4.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Не вдалося зменшити зображення: %1.</translation>
    </message>
    <message>
        <source>Cannot copy an area: no picture has been loaded.</source>
        <translation>Не вдалося скопіювати область: жодне зображення не відкрито.</translation>
    </message>
    <message>
        <source>Cannot copy the area from (%1, %2) to (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>Не вдалося скопіювати область від (%1, %2) до (%3, %4): вона виходить за межі зображення розміром %5 × %6 пікселів.</translation>
    </message>
    <message>
        <source>Cannot copy an area of the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Не вдалося скопіювати область зображення: %1.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: no picture has been loaded.</source>
        <translation>Не вдалося скадрувати: жодне зображення не відкрито.</translation>
    </message>
    <message>
        <source>Cannot frame the picture to %1 × %2 pixels.</source>
        <translation>Не вдалося скадрувати зображення до %1 × %2 пікселів.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Не вдалося скадрувати зображення: %1.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: no picture has been loaded.</source>
        <translation>Не вдалося вставити одне зображення в інше: жодне зображення не відкрито.</translation>
    </message>
    <message>
        <source>Cannot put a picture of %1 × %2 pixels at (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>Не вдалося вставити зображення розміром %1 × %2 пікселів у точку (%3, %4): воно виходить за межі зображення розміром %5 × %6 пікселів.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Не вдалося вставити одне зображення в інше: %1.</translation>
    </message>
    <message>
        <source>Cannot write a TGA file: no picture has been loaded.</source>
        <translation>Не вдалося записати файл TGA: жодне зображення не відкрито.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: it is larger than 65535 pixels a side.</source>
        <translation>Не вдалося закодувати зображення у TGA: його сторона більша за 65535 пікселів.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: %1.</source>
        <translation>Не вдалося закодувати зображення у TGA: %1.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: out of memory.</source>
        <translation>Не вдалося закодувати зображення у TGA: недостатньо пам’яті.</translation>
    </message>
    <message>
        <source>it carries more than the %1 MiB of EXIF data and colour profile that Mirelo reads</source>
        <translation>дані EXIF і колірний профіль у ньому займають понад %1 MiB — більше, ніж читає Mirelo</translation>
    </message>
    <message>
        <source>reading it would take more than the %1 MiB that Mirelo decodes a picture in</source>
        <translation>для його читання потрібно понад %1 MiB — більше, ніж Mirelo відводить на декодування зображення</translation>
    </message>
    <message>
        <source>the picture is more than the %1 pixels a side that Mirelo accepts</source>
        <translation>сторона зображення більша за %1 пікселів — найбільше, що приймає Mirelo</translation>
    </message>
    <message>
        <source>its tiles of %1 × %2 pixels are larger than its picture of %3 × %4</source>
        <translation>його плитки розміром %1 × %2 пікселів більші за саме зображення розміром %3 × %4</translation>
    </message>
    <message>
        <source>its colour profile is larger than the file</source>
        <translation>його колірний профіль більший за сам файл</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Error %1

%2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>Помилка %1

%2</translation>
    </message>
    <message>
        <source>This file is one tile of a menu background. Load the whole background?</source>
        <translation>Цей файл — один із фрагментів фону меню. Відкрити весь фон?</translation>
    </message>
    <message>
        <source>An HD background of %1 × %2 is drawn only when the game&apos;s &quot;%3&quot; says hd_background &quot;1&quot;. Mirelo adds that line (and keeps the file as it was first, so that it can be put back). Change it?</source>
        <translation>HD-фон %1 × %2 відображається, лише якщо у файлі гри «%3» вказано hd_background &quot;1&quot;. Mirelo додасть цей рядок (спершу створивши резервну копію файлу, щоб його можна було відновити). Змінити файл?</translation>
    </message>
    <message>
        <source>Mirelo&apos;s HD background of %1 × %2 is in force in this game. Take it out again (its tiles, its layouts and the hd_background line of liblist.gam, all kept first), so that the game shows the 800 × 600 background? With No, the HD background is saved again too.</source>
        <translation>У цій грі діє HD-фон Mirelo %1 × %2. Прибрати його (фрагменти, макети й рядок hd_background у liblist.gam, спершу створивши для всього резервну копію), щоб гра показувала фон 800 × 600? Якщо відповісти «Ні», HD-фон теж буде збережено знову.</translation>
    </message>
    <message>
        <source>The tiles were saved, but the game may not show them:

%1</source>
        <translation>Фрагменти збережено, але гра може їх не показати:

%1</translation>
    </message>
    <message>
        <source>The game shows Half-Life&apos;s HD background, not these tiles. Save the picture as Mirelo&apos;s HD background of %1 × %2 too? Mirelo then writes its own HD layouts into cstrike and sets hd_background &quot;1&quot; in its liblist.gam, keeping every file it replaces.</source>
        <translation>Гра показує HD-фон Half-Life, а не ці фрагменти. Зберегти зображення ще й як HD-фон Mirelo %1 × %2? Тоді Mirelo запише власні HD-макети в cstrike і встановить hd_background &quot;1&quot; у liblist.gam гри, створивши резервні копії всіх файлів, які замінить.</translation>
    </message>
    <message>
        <source>The picture was loaded, but part of it is damaged:

%1</source>
        <translation>Зображення відкрито, але його частину пошкоджено:

%1</translation>
    </message>
</context>
<context>
    <name>mirelo::Form1</name>
    <message>
        <source>Mirelo v0.1 Beta - CS Background Changer</source>
        <translation>Mirelo v0.1 Beta - зміна фону CS</translation>
    </message>
    <message>
        <source>Save to Directory....</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Зберегти в теку...</translation>
    </message>
    <message>
        <source>Last tile written</source>
        <extracomment>Name a screen reader says for the small picture of the last tile written; not shown</extracomment>
        <translation>Останній записаний фрагмент</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>Name a screen reader says for the picture display; not shown</extracomment>
        <translation>Зображення</translation>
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
        <translation>Екран</translation>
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
        <translation>Показувати меню гри</translation>
    </message>
    <message>
        <source>The menu is drawn approximately.</source>
        <extracomment>Label, at most about 32 characters</extracomment>
        <translation>Меню відтворено приблизно.</translation>
    </message>
    <message>
        <source>Kept backgrounds...</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Резервні копії...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Framing note</source>
        <extracomment>Name a screen reader says for the line about the framing; not shown</extracomment>
        <translation>Примітка щодо кадру</translation>
    </message>
    <message>
        <source>Save status</source>
        <extracomment>Name a screen reader says for the line that says what the last save did; not shown</extracomment>
        <translation>Стан збереження</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Name a screen reader says for the progress bar; not shown</extracomment>
        <translation>Хід виконання</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Load Image</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Відкрити зображення</translation>
    </message>
    <message>
        <source>Mirelo - CS Background Changer</source>
        <extracomment>Caption line under the title; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Mirelo - зміна фону CS</translation>
    </message>
    <message>
        <source>Play on cs.mirelo.example</source>
        <extracomment>Second caption line; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Грати на cs.mirelo.example</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>The clipboard holds no picture. Copy a picture, or a picture file, first.</source>
        <translation>У буфері обміну немає зображення. Спочатку скопіюйте зображення або файл зображення.</translation>
    </message>
    <message>
        <source>Mirelo reads only pictures on this computer and downloads nothing: &quot;%1&quot; is on the web. Save the picture from the browser first, then load it or drop the file.</source>
        <extracomment>%1 is the web address of the picture that was dropped</extracomment>
        <translation>Mirelo читає лише зображення на цьому комп’ютері й нічого не завантажує з мережі: «%1» розміщено в інтернеті. Спочатку збережіть зображення з браузера, а потім відкрийте його або перетягніть файл.</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Вставлене зображення</translation>
    </message>
    <message>
        <source>There is no picture to save yet. Load a picture first with &quot;Load Image&quot;.</source>
        <translation>Поки що немає зображення для збереження. Спочатку відкрийте зображення кнопкою «Відкрити зображення».</translation>
    </message>
</context>
<context>
    <name>mirelo::FramingChoices</name>
    <message>
        <source>%1 (this screen)</source>
        <extracomment>%1 is a screen shape such as 16:9 or a size such as 2560 × 1440; the list is about 20 characters wide</extracomment>
        <translation>%1 (цей екран)</translation>
    </message>
    <message>
        <source>Stretch</source>
        <extracomment>The Framing choices, in a list about 14 characters wide</extracomment>
        <translation>Розтягнути</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заповнити</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Вписати</translation>
    </message>
    <message>
        <source>How the picture meets the player&apos;s screen</source>
        <translation>Як зображення вписується в екран гравця</translation>
    </message>
    <message>
        <source>Stretch: the whole picture, stretched to the screen&apos;s shape; a picture of another shape looks wider or narrower</source>
        <translation>Розтягнути: усе зображення, розтягнуте під пропорції екрана; зображення з іншими пропорціями виглядає ширшим або вужчим</translation>
    </message>
    <message>
        <source>Fill: the largest part of the picture that has the screen&apos;s shape; drag the picture to choose the part</source>
        <translation>Заповнити: найбільша частина зображення з пропорціями екрана; перетягніть зображення, щоб вибрати частину</translation>
    </message>
    <message>
        <source>Fit: the whole picture in its own shape, with black bars to the screen&apos;s shape</source>
        <translation>Вписати: усе зображення у власних пропорціях, із чорними смугами до пропорцій екрана</translation>
    </message>
    <message>
        <source>The shape of the player&apos;s screen: the game stretches its menu background over all of it</source>
        <translation>Пропорції екрана гравця: гра розтягує фон меню на весь екран</translation>
    </message>
    <message>
        <source>%1 (the game&apos;s layout)</source>
        <extracomment>An entry of the Size list, at most about 30 characters; %1 is a size such as &quot;1920 × 1080&quot;</extracomment>
        <translation>%1 (макет гри)</translation>
    </message>
    <message>
        <source>This background is put together from its tiles, the game&apos;s frame already: it is saved as it is, whatever Framing and Screen say.</source>
        <extracomment>Framing and Screen are the captions of the two choices</extracomment>
        <translation>Фон зібрано з фрагментів, це вже готовий кадр гри: його буде збережено як є, незалежно від полів «Кадр» і «Екран».</translation>
    </message>
    <message>
        <source>The part chosen is smaller than the screen: it will look soft.</source>
        <translation>Вибрана частина менша за екран: вона виглядатиме розмито.</translation>
    </message>
    <message>
        <source>%1 (the game, this screen)</source>
        <extracomment>A screen shape (&quot;16:9&quot;) that both the game and the screen Mirelo runs on have</extracomment>
        <translation>%1 (гра, цей екран)</translation>
    </message>
    <message>
        <source>%1 (the game)</source>
        <extracomment>A screen shape (&quot;4:3&quot;): that of the resolution the game runs at
----------
An HD size (&quot;1680 × 1050&quot;): the resolution the game runs at</extracomment>
        <translation>%1 (гра)</translation>
    </message>
</context>
<context>
    <name>mirelo::frmKeptBackgrounds</name>
    <message>
        <source>The original</source>
        <translation>Оригінал</translation>
    </message>
    <message>
        <source>Damaged: it cannot be brought back</source>
        <translation>Пошкоджено: відновити неможливо</translation>
    </message>
    <message>
        <source>No tiles</source>
        <translation>Немає фрагментів</translation>
    </message>
    <message>
        <source>1 tile missing</source>
        <translation>Бракує 1 фрагмента</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles missing</source>
        <translation>
            <numerusform>Бракує %n фрагмента</numerusform>
            <numerusform>Бракує %n фрагментів</numerusform>
            <numerusform>Бракує %n фрагментів</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile not shown</source>
        <translation>Не показано 1 фрагмент</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles not shown</source>
        <translation>
            <numerusform>Не показано %n фрагмент</numerusform>
            <numerusform>Не показано %n фрагменти</numerusform>
            <numerusform>Не показано %n фрагментів</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept backgrounds</source>
        <translation>Резервні копії фону</translation>
    </message>
    <message>
        <source>Backgrounds of &quot;%1&quot;</source>
        <extracomment>%1 is a folder; the line&apos;s font shrinks to fit</extracomment>
        <translation>Фони теки «%1»</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Фони</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <source>Bring back</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Brought back</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Після відновлення</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>Відновити фон із резервної копії від %1?

Ліворуч — фон, який зараз у грі, праворуч — той, що буде відновлено. Для фону, який зараз у грі, спершу буде створено резервну копію, тож згодом його теж можна буде відновити.</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1 (the original)?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>Відновити оригінальний фон із резервної копії від %1?

Ліворуч — фон, який зараз у грі, праворуч — той, що буде відновлено. Для фону, який зараз у грі, спершу буде створено резервну копію, тож згодом його теж можна буде відновити.</translation>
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
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Note: Save to your CS Dir</source>
        <translation>Примітка: зберігайте в теку CS</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Теки</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Інструкції</translation>
    </message>
</context>
<context>
    <name>mirelo::frm_FileSelect</name>
    <message>
        <source>Select a Directory to Save to</source>
        <translation>Виберіть теку для збереження</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Теки</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Файли зображень</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>Відомості про зображення</translation>
    </message>
    <message>
        <source>Resize notice</source>
        <translation>Попередження про зміну розміру</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Читання зображення</translation>
    </message>
    <message>
        <source>Image will be Re-sized</source>
        <translation>Розмір зображення буде змінено</translation>
    </message>
</context>
</TS>
