<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>app</name>
    <message>
        <source>Turns a picture into the Counter-Strike menu background.</source>
        <translation>Zamienia obraz w tło menu Counter-Strike.</translation>
    </message>
    <message>
        <source>The picture to start with, loaded as &quot;Load Image&quot; does.</source>
        <translation>Obraz wczytywany na starcie, tak jak przyciskiem „Wczytaj obraz”.</translation>
    </message>
</context>
<context>
    <name>background</name>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>istnieje już folder o tej nazwie</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>folder nie istnieje</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>to nie jest folder</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>folder docelowy nie istnieje</translation>
    </message>
    <message>
        <source>Cannot write the HD background: no picture has been loaded. Load a picture first.</source>
        <translation>Nie można zapisać tła HD: nie wczytano obrazu. Najpierw wczytaj obraz.</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is missing.</source>
        <translation>Nie można odczytać tła w „%1”: brak kafelka „%2”.</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is %3 × %4 pixels, not %5 × %6.</source>
        <translation>Nie można odczytać tła w „%1”: kafelek „%2” ma %3 × %4 pikseli, a nie %5 × %6.</translation>
    </message>
    <message>
        <source>Cannot write the background: no picture has been loaded. Load a picture first.</source>
        <translation>Nie można zapisać tła: nie wczytano obrazu. Najpierw wczytaj obraz.</translation>
    </message>
    <message>
        <source>Cannot write the background: the picture is %1 × %2 pixels, not 800 × 600.</source>
        <translation>Nie można zapisać tła: obraz ma %1 × %2 pikseli, a nie 800 × 600.</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>O %2 zapisano tło w „%1”; brak zachowanego wcześniejszego tła tego folderu.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; the background it replaced is kept: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>O %2 zapisano tło w „%1”; zastąpione tło zachowano i można je przywrócić przyciskiem „Zachowane tła…”.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>O %2 przywrócono zachowane tło w „%1”; brak zachowanego wcześniejszego tła tego folderu.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; the one it replaced is kept too: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>O %2 przywrócono zachowane tło w „%1”; zastąpione tło również zachowano i można je przywrócić przyciskiem „Zachowane tła…”.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>O %2 usunięto tło HD Mirelo z gry w „%1”; brak zachowanego wcześniejszego tła tego folderu.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; the files it changed are kept: &quot;Kept backgrounds...&quot; brings them back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>O %2 usunięto tło HD Mirelo z gry w „%1”; zmienione pliki zachowano i można je przywrócić przyciskiem „Zachowane tła…”.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Zapisano tło w „%1”; brak zachowanego wcześniejszego tła tego folderu.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; the background it replaced is kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Zapisano tło w „%1”; zastąpione tło zachowano i można je przywrócić poleceniem &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Przywrócono zachowane tło w „%1”; brak zachowanego wcześniejszego tła tego folderu.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; the one it replaced is kept too: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Przywrócono zachowane tło w „%1”; zastąpione tło również zachowano i można je przywrócić poleceniem &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Usunięto tło HD Mirelo z gry w „%1”; brak zachowanego wcześniejszego tła tego folderu.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; the files it changed are kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings them back.</source>
        <translation>Usunięto tło HD Mirelo z gry w „%1”; zmienione pliki zachowano i można je przywrócić poleceniem &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Another save into &quot;%1&quot; is under way, so nothing was written. Try again once it has ended.</source>
        <translation>Trwa inny zapis do „%1”, dlatego niczego nie zapisano. Spróbuj ponownie po jego zakończeniu.</translation>
    </message>
    <message>
        <source>Cannot make the lock file &quot;%1&quot; that keeps two saves apart, so nothing was written.</source>
        <translation>Nie można utworzyć pliku blokady „%1”, który nie pozwala na dwa jednoczesne zapisy, dlatego niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Cannot write the HD background into &quot;%1&quot;: it goes only into a Counter-Strike game&apos;s cstrike/resource/background folder. Nothing was written.</source>
        <translation>Nie można zapisać tła HD w „%1”: można je zapisać tylko w folderze cstrike/resource/background gry Counter-Strike. Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game&apos;s background folder, so it has no HD background to take out. Nothing was changed.</source>
        <translation>„%1” nie jest folderem tła gry Counter-Strike, więc nie ma w nim tła HD do usunięcia. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty.</source>
        <translation>„%1” jest pusty.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 × %3 pixels, not %4 × %5.</source>
        <translation>„%1” ma %2 × %3 pikseli, a nie %4 × %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture of %2 × %3 pixels.</source>
        <translation>„%1” nie jest obrazem o wymiarach %2 × %3 pikseli.</translation>
    </message>
    <message>
        <source>Now in the game</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Teraz w grze</translation>
    </message>
    <message>
        <source>The kept set &quot;%1&quot; has no readable list of its files.</source>
        <translation>Zachowany zestaw „%1” nie ma czytelnej listy swoich plików.</translation>
    </message>
    <message>
        <source>The kept file &quot;%1&quot; is gone.</source>
        <translation>Zachowany plik „%1” zniknął.</translation>
    </message>
    <message>
        <source>Cannot read the kept file &quot;%1&quot;: %2.</source>
        <translation>Nie można odczytać zachowanego pliku „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot keep a copy of the background in &quot;%1&quot; before replacing it: &quot;%2&quot;: %3. Nothing was replaced.</source>
        <translation>Nie można zachować kopii tła z „%1” przed jego zastąpieniem: „%2”: %3. Niczego nie zastąpiono.</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>brak folderu danych</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>nie można utworzyć folderu</translation>
    </message>
    <message>
        <source>the kept set cannot be put in place</source>
        <translation>nie można umieścić zachowanego zestawu na miejscu</translation>
    </message>
    <message>
        <source>Nothing has been kept for &quot;%1&quot; yet, so there is nothing to put back. The folder was left as it is.</source>
        <translation>Dla „%1” nie zachowano jeszcze niczego, więc nie ma czego przywrócić. Folder pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>%1 A copy of it is kept before it is replaced, so nothing was replaced.</source>
        <extracomment>%1 is the sentence that says which file cannot be read and why</extracomment>
        <translation>%1 Przed zastąpieniem pliku zachowywana jest jego kopia, dlatego niczego nie zastąpiono.</translation>
    </message>
    <message>
        <source>The background kept on %1 cannot be put back, because it is damaged: %2 The folder &quot;%3&quot; was left as it is.</source>
        <translation>Nie można przywrócić tła zachowanego %1, ponieważ jest uszkodzone: %2 Folder „%3” pozostawiono bez zmian.</translation>
    </message>
</context>
<context>
    <name>base</name>
    <message>
        <source>the system could not put the file on the disk</source>
        <translation>system nie zdołał zapisać pliku na dysku</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Brak pliku</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>Not a picture Mirelo reads</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Nieobsługiwany format pliku</translation>
    </message>
    <message>
        <source>A kind Mirelo cannot read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Nieobsługiwany wariant obrazu</translation>
    </message>
    <message>
        <source>The file is damaged</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Plik jest uszkodzony</translation>
    </message>
    <message>
        <source>The picture is too large</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Obraz jest za duży</translation>
    </message>
    <message>
        <source>Not enough memory to read it</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Za mało pamięci do odczytu</translation>
    </message>
    <message>
        <source>This is a folder</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>To jest folder</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Plik jest pusty</translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;the file does not exist&quot;</extracomment>
        <translation>Nie można odczytać „%1”: %2.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;a folder of that name is in the way&quot;</extracomment>
        <translation>Nie można zapisać „%1”: %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two items of a longer list; %2 is the next item</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;a, b and c&quot;; %1 holds every item before the last</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 lists three items, %n is how many more there are: &quot;a, b, c and 4 more&quot;</extracomment>
        <translation>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
            <numerusform>%1 i jeszcze %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>FileName: %1</source>
        <translation>Nazwa pliku: %1</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>Szerokość: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Wysokość: %1</translation>
    </message>
    <message>
        <source>BPP: %1</source>
        <translation>Głębia kolorów: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>FileSize %1</source>
        <translation>Rozmiar pliku: %1</translation>
    </message>
    <message>
        <source>ResUnits: %1</source>
        <translation>Jedn. rozdz.: %1</translation>
    </message>
    <message>
        <source>ResX: %1</source>
        <translation>Rozdz. X: %1</translation>
    </message>
    <message>
        <source>ResY: %1</source>
        <translation>Rozdz. Y: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>&quot;%1&quot; holds a whole background, which is the game&apos;s frame already: --frame, --screen and --focus do not apply to it and are ignored.</source>
        <translation>„%1” zawiera całe tło, które jest już kadrem gry: --frame, --screen i --focus go nie dotyczą i zostają pominięte.</translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3 z 12 kafelków, %n plik tła HD, oryginał, zachowany na stałe
</numerusform>
            <numerusform>  %1  %2  %3 z 12 kafelków, %n pliki tła HD, oryginał, zachowany na stałe
</numerusform>
            <numerusform>  %1  %2  %3 z 12 kafelków, %n plików tła HD, oryginał, zachowany na stałe
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3 z 12 kafelków, %n plik tła HD
</numerusform>
            <numerusform>  %1  %2  %3 z 12 kafelków, %n pliki tła HD
</numerusform>
            <numerusform>  %1  %2  %3 z 12 kafelków, %n plików tła HD
</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3 z 12 kafelków, oryginał, zachowany na stałe
</translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3 z 12 kafelków
</translation>
    </message>
    <message>
        <source>the preview cannot draw text here.</source>
        <translation>w tym środowisku podgląd nie może rysować tekstu.</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>nie można zakodować obrazu</translation>
    </message>
    <message>
        <source>The preview &quot;%1&quot; cannot be written: %2.</source>
        <translation>Nie można zapisać podglądu „%1”: %2.</translation>
    </message>
    <message>
        <source>Kept for %1 in %2:
</source>
        <translation>Zachowane dla %1 w %2:
</translation>
    </message>
    <message>
        <source>  nothing yet
</source>
        <translation>  na razie nic
</translation>
    </message>
    <message>
        <source>The game of &quot;%1&quot; has no HD background of Mirelo&apos;s to take out; nothing was changed.
</source>
        <translation>Gra w „%1” nie ma tła HD Mirelo do usunięcia; niczego nie zmieniono.
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>A warning printed after the program&apos;s name; %1 is what is wrong</extracomment>
        <translation>ostrzeżenie: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>A note printed after the program&apos;s name</extracomment>
        <translation>uwaga: %1</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>błąd %1: %2</translation>
    </message>
    <message>
        <source>Try &apos;mirelo-export --help&apos; for more information.</source>
        <translation>Polecenie &apos;mirelo-export --help&apos; wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be combined with another action</source>
        <translation>opcji &apos;%1&apos; nie można łączyć z inną czynnością</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcja &apos;%1&apos; wymaga wartości</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--game&apos; needs a DIR</source>
        <translation>opcja &apos;--game&apos; wymaga argumentu DIR</translation>
    </message>
    <message>
        <source>option &apos;--preview&apos; needs a FILE</source>
        <translation>opcja &apos;--preview&apos; wymaga argumentu FILE</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;--hd&apos;: expected WxH in whole numbers, at least 640x480, or off</source>
        <translation>nieprawidłowa wartość &apos;%1&apos; opcji &apos;--hd&apos;: oczekiwano WxH w liczbach całkowitych, co najmniej 640x480, albo off</translation>
    </message>
    <message>
        <source>expected stretch, fill or fit</source>
        <translation>oczekiwano stretch, fill lub fit</translation>
    </message>
    <message>
        <source>expected W:H in whole numbers, from 1:4 to 4:1</source>
        <translation>oczekiwano W:H w liczbach całkowitych, od 1:4 do 4:1</translation>
    </message>
    <message>
        <source>expected a number from 1 to 8</source>
        <translation>oczekiwano liczby od 1 do 8</translation>
    </message>
    <message>
        <source>expected X,Y, each from 0 to 1</source>
        <translation>oczekiwano X,Y, każda wartość od 0 do 1</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;: %3</source>
        <translation>nieprawidłowa wartość &apos;%1&apos; opcji &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;--focus&apos; needs &apos;--frame fill&apos;: only fill centres on a point</source>
        <translation>&apos;--focus&apos; wymaga &apos;--frame fill&apos;: tylko fill wyśrodkowuje kadr na punkcie</translation>
    </message>
    <message>
        <source>&apos;--zoom&apos; needs &apos;--frame fill&apos;: only fill zooms into the picture</source>
        <translation>&apos;--zoom&apos; wymaga &apos;--frame fill&apos;: tylko fill powiększa obraz</translation>
    </message>
    <message>
        <source>&apos;--screen %1&apos; disagrees with &apos;--hd %2&apos;, whose shape it is</source>
        <translation>&apos;--screen %1&apos; nie zgadza się z proporcjami &apos;--hd %2&apos;</translation>
    </message>
    <message>
        <source>&apos;--list-games&apos; takes no names and no other option</source>
        <translation>&apos;--list-games&apos; nie przyjmuje nazw ani innych opcji</translation>
    </message>
    <message numerus="yes">
        <source>expected a PICTURE and at most one FOLDER, got %n name(s)</source>
        <translation>
            <numerusform>oczekiwano PICTURE i najwyżej jednego FOLDER, a podano %n nazwę</numerusform>
            <numerusform>oczekiwano PICTURE i najwyżej jednego FOLDER, a podano %n nazwy</numerusform>
            <numerusform>oczekiwano PICTURE i najwyżej jednego FOLDER, a podano %n nazw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;--hd off&apos; takes at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>&apos;--hd off&apos; przyjmuje najwyżej jeden FOLDER, a podano %n nazwę</numerusform>
            <numerusform>&apos;--hd off&apos; przyjmuje najwyżej jeden FOLDER, a podano %n nazwy</numerusform>
            <numerusform>&apos;--hd off&apos; przyjmuje najwyżej jeden FOLDER, a podano %n nazw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>oczekiwano najwyżej jednego FOLDER, a podano %n nazwę</numerusform>
            <numerusform>oczekiwano najwyżej jednego FOLDER, a podano %n nazwy</numerusform>
            <numerusform>oczekiwano najwyżej jednego FOLDER, a podano %n nazw</numerusform>
        </translation>
    </message>
    <message>
        <source>name either a FOLDER or the game with &apos;--game&apos;, not both</source>
        <translation>podaj albo FOLDER, albo grę w opcji &apos;--game&apos;, nie jedno i drugie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game folder: name the cstrike folder that holds liblist.gam, or the Half-Life folder above it.</source>
        <translation>„%1” nie jest folderem gry Counter-Strike: podaj folder cstrike zawierający liblist.gam albo folder Half-Life nad nim.</translation>
    </message>
    <message>
        <source>%1
Name the FOLDER, or the game folder with --game DIR.</source>
        <extracomment>%1 says that no game was found and where it was looked for</extracomment>
        <translation>%1
Podaj FOLDER albo folder gry w opcji --game DIR.</translation>
    </message>
    <message>
        <source>&apos;--hd&apos; needs a game, and &quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it. Nothing was written.</source>
        <translation>&apos;--hd&apos; wymaga gry, a „%1” nie leży w żadnej instalacji Counter-Strike: ani w nim, ani nad nim nie ma folderu cstrike z plikiem liblist.gam. Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>no Counter-Strike installation found. Steam was looked for in:
  %1</source>
        <translation>nie znaleziono instalacji Counter-Strike. Steam szukano w:
  %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it.</source>
        <translation>„%1” nie leży w żadnej instalacji Counter-Strike: ani w nim, ani nad nim nie ma folderu cstrike z plikiem liblist.gam.</translation>
    </message>
    <message>
        <source>Framed for a %1 screen: the game in &quot;%2&quot; runs at %3 × %4 (%5, &quot;%6&quot;). --screen W:H frames for another.</source>
        <extracomment>%1 a screen shape (&quot;16:10&quot;), %2 a folder, %3 × %4 the resolution, %5 where it was read (&quot;the game&apos;s settings&quot;, &quot;the launch options&quot;), %6 the file</extracomment>
        <translation>Wykadrowano dla ekranu %1: gra w „%2” działa w rozdzielczości %3 × %4 (%5, „%6”). Inny ekran można podać opcją --screen W:H.</translation>
    </message>
    <message>
        <source>Framed for a 4:3 screen: the resolution the game in &quot;%1&quot; runs at is not known. --screen W:H names the player&apos;s.</source>
        <translation>Wykadrowano dla ekranu 4:3: nie wiadomo, w jakiej rozdzielczości działa gra w „%1”. Ekran gracza można podać opcją --screen W:H.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Counter-Strike installations; this works on the first, &quot;%1&quot; (%2). Name another with --game DIR (--list-games lists them).</source>
        <translation>
            <numerusform>Znaleziono %n instalację Counter-Strike; używana jest pierwsza, „%1” (%2). Inną można wskazać opcją --game DIR (--list-games wypisuje ich listę).</numerusform>
            <numerusform>Znaleziono %n instalacje Counter-Strike; używana jest pierwsza, „%1” (%2). Inną można wskazać opcją --game DIR (--list-games wypisuje ich listę).</numerusform>
            <numerusform>Znaleziono %n instalacji Counter-Strike; używana jest pierwsza, „%1” (%2). Inną można wskazać opcją --game DIR (--list-games wypisuje ich listę).</numerusform>
        </translation>
    </message>
    <message>
        <source>Xash3D FWGS was looked for in:
  %1</source>
        <translation>Xash3D FWGS szukano w:
  %1</translation>
    </message>
    <message>
        <source>Wine prefixes looked in:
  %1</source>
        <translation>Przeszukane prefiksy Wine:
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
        <translation>Użycie: mirelo-export [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
        mirelo-export [FRAMING] [--game DIR] [--quiet] [--] FOLDER_WITH_TILES [FOLDER]
        mirelo-export --hd WxH [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
        mirelo-export --hd off [--game DIR] [--quiet] [FOLDER]
        mirelo-export --check | --restore | --restore-original | --backups [--game DIR] [FOLDER]
        mirelo-export --preview FILE.png [--hd WxH] [FRAMING] [--game DIR] [--] PICTURE [FOLDER]
        mirelo-export --list-games
Zapisuje w FOLDER dwanaście kafelków tła menu Counter-Strike (800_&lt;row&gt;_&lt;column&gt;_loading.tga)
utworzonych z PICTURE: wszystkie albo żadnego. Obraz o wymiarach innych niż 800 x 600 pikseli
jest najpierw kadrowany do tego rozmiaru (rozciągany, chyba że --frame określa inaczej);
folder z dwunastoma kafelkami jest odczytywany jako jeden obraz, który one tworzą. Pliki
o tych nazwach są zastępowane; żaden inny plik w FOLDER nie jest zmieniany, a pliki zastępowane
przy zapisie są najpierw zachowywane w folderze danych Mirelo. Bez FOLDER kafelki trafiają do
cstrike/resource/background pierwszej znalezionej instalacji Counter-Strike (najpierw ze Steam,
potem Xash3D FWGS, potem spod Wine; folder zostanie utworzony, jeśli go brakuje). Zapis lub
przywrócenie wypisuje na standardowe wyjście jeden wiersz z nazwą folderu (chyba że podano
--quiet). Następnie to, co przeszkodziłoby grze w pokazaniu kafelków, jest zgłaszane na
standardowym wyjściu błędów w wierszach zaczynających się od &apos;mirelo-export: ostrzeżenie:&apos;,
podobnie jak uszkodzenia, z którymi wczytano obraz. Folder kafelków jest już kadrem gry: FRAMING
go nie dotyczy.

FRAMING: gra rozciąga swój kadr 800 x 600 na cały ekran; kadr jest tworzony dla proporcji
ekranu gracza, tak aby obraz zachował na nim swoje proporcje:
  --frame stretch     cały obraz, bez zachowania proporcji (domyślnie)
  --frame fill        największa część obrazu o proporcjach ekranu
  --frame fit         cały obraz, z czarnymi pasami do proporcji ekranu
  --screen W:H        proporcje ekranu, od 1:4 do 4:1 (domyślnie proporcje rozdzielczości,
                      w której działa gra, jeśli podają ją jej pliki; inaczej 4:3)
  --focus X,Y         punkt, na którym fill wyśrodkowuje kadr, jako ułamki szerokości
                      i wysokości obrazu, 0,0 to lewy górny róg (domyślnie 0.5,0.5);
                      tylko z --frame fill
  --zoom Z            jak bardzo fill powiększa obraz: od 1 (jego największa część
                      o proporcjach ekranu) do 8 (część 8 razy węższa i niższa), wokół
                      punktu --focus; dozwolone ułamki dziesiętne; tylko z --frame fill

HD: gra rysuje ostre tło wysokiej rozdzielczości, gdy liblist.gam w cstrike zawiera
hd_background &quot;1&quot;:
  --hd WxH            zapisuje także tło HD Mirelo dla ekranu W x H (proporcje ekranu
                      to wtedy W:H; co najmniej 640x480; powyżej 3840x1600 największy
                      rozmiar o tych proporcjach, który się w tym mieści): jego kafelki
                      mirelo_hd_&lt;row&gt;_&lt;column&gt;.tga obok dwunastu kafelków, pliki
                      cstrike/resource/HD_BackgroundLayout.txt i HD_BackgroundLoadingLayout.txt
                      oraz flagę w liblist.gam, w jednym zapisie, z zachowaniem poprzednich
                      plików jak przy każdym zapisie. Wymaga gry: znalezionej, podanej w --game
                      albo tej, w której leży FOLDER; pliki trafiają do tej gry. Dopóki tło HD
                      Mirelo jest włączone, każdy zapis obejmuje również je.
  --hd off            usuwa tło HD Mirelo i wiersz flagi, najpierw je zachowując
                      (informuje o tym jeden wiersz na standardowym wyjściu, jak po zapisie)

  --game DIR          gra, do której zapisywać (lub na której działać): folder cstrike
                      zawierający liblist.gam albo folder Half-Life (lub Xash3D FWGS) nad nim,
                      ze Steam, Xash3D FWGS, Wine albo osobna kopia
  --list-games        wypisuje każdą znalezioną instalację, po jednej w wierszu: jej folder
                      cstrike, rodzaj i rozdzielczość, w której działa (WxH albo unknown),
                      rozdzielone tabulatorami
  --check             niczego nie zapisuje; sprawdza FOLDER (lub folder tła gry)
  --restore           przywraca pliki zastąpione przez ostatni zapis do FOLDER
  --restore-original  przywraca pierwsze pliki, jakie kiedykolwiek zachowano dla FOLDER
  --backups           wypisuje zestawy zachowane dla FOLDER, od najnowszego
  --quiet             nie wypisuje niczego na standardowe wyjście po zapisie lub przywróceniu
                      ani informacji o ekranie, dla którego utworzono kadr
  --preview FILE.png  nie zapisuje kafelków; zapisuje jako obraz PNG ekran gracza (o proporcjach
                      z --screen, szeroki na 1920 pikseli; z --hd WxH: W x H pikseli z tłem HD)
                      taki, jaki dałby zapis, z menu głównym gry narysowanym na obrazie: menu
                      gry, w której leży FOLDER, a jeśli jej nie ma, gry z --game DIR, gry
                      znalezionej albo menu standardowe
  --help              wyświetla ten tekst i kończy działanie
  --version           wyświetla wersję i kończy działanie
  --                  traktuje każdy następny argument jako nazwę, nawet jeśli zaczyna się
                      od myślnika
Opcje przyjmujące wartość przyjmują ją jako następny argument lub po &apos;=&apos; (--frame=fill).

Kod wyjścia: 0 zapisano (albo sprawdzono lub wypisano), 1 błąd obrazu lub folderu, nie znaleziono
gry, gra nie może rysować żądanego tła HD albo nie zachowano niczego do przywrócenia,
2 nieprawidłowe użycie. Ostrzeżenia go nie zmieniają.
</translation>
    </message>
</context>
<context>
    <name>framing</name>
    <message>
        <source>This picture is %1 and the screen %2: Stretch widens it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Obraz %1, ekran %2: Rozciągnięcie go poszerzy; Wypełnienie i Dopasowanie zachowają proporcje</translation>
    </message>
    <message>
        <source>This picture is %1 and the screen %2: Stretch narrows it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Obraz %1, ekran %2: Rozciągnięcie go zwęży; Wypełnienie i Dopasowanie zachowają proporcje</translation>
    </message>
</context>
<context>
    <name>frmKeptBackgrounds</name>
    <message>
        <source>Nothing has been kept for this folder yet. Every save keeps the background it replaces, and it is listed here.</source>
        <translation>Dla tego folderu nic jeszcze nie zachowano. Każdy zapis zachowuje tło, które zastępuje, i pojawia się ono tutaj.</translation>
    </message>
</context>
<context>
    <name>frmSaveImage</name>
    <message>
        <source>Select a dir to output your background file to. For the background to be displayed it must be saved to (or copied to) the CS sub dir resource\background. eg c:\Program Files\steam\steamApp\&lt;your_email&gt;\counter-strike \cstrike\resource\background  NOTE: The current background file WILL be overwritten without wanring.</source>
        <extracomment>The save dialog&apos;s instructions, shown in a box of about 30 characters by 10 lines</extracomment>
        <translation>Wybierz folder, do którego zostanie zapisany plik tła. Aby tło było wyświetlane, musi zostać zapisane (lub skopiowane) do podfolderu resource\background w folderze CS, np. c:\Program Files\steam\steamApp\&lt;twój_email&gt;\counter-strike \cstrike\resource\background  UWAGA: obecny plik tła ZOSTANIE nadpisany bez ostrzeżenia.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>Menu główne może nie pokazać nowego tła dokładnie tak, jak je wykadrowano: układ „%1” łączy tryby rysowania (część kafelków ma „scaled”, a część nie), a Mirelo kadruje obraz według trybu większości z nich (rozciąganie na cały ekran).</translation>
    </message>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>Menu główne może nie pokazać nowego tła dokładnie tak, jak je wykadrowano: układ „%1” łączy tryby rysowania (część kafelków ma „scaled”, a część nie), a Mirelo kadruje obraz według trybu większości z nich (pokrycie całego ekranu).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>Ekran ładowania może nie pokazać nowego tła dokładnie tak, jak je wykadrowano: układ „%1” łączy tryby rysowania (część kafelków ma „scaled”, a część nie), a Mirelo kadruje obraz według trybu większości z nich (rozciąganie na cały ekran).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>Ekran ładowania może nie pokazać nowego tła dokładnie tak, jak je wykadrowano: układ „%1” łączy tryby rysowania (część kafelków ma „scaled”, a część nie), a Mirelo kadruje obraz według trybu większości z nich (pokrycie całego ekranu).</translation>
    </message>
    <message>
        <source>The game has no layout for it: neither &quot;%1&quot; nor &quot;%2&quot; exists.</source>
        <translation>Gra nie ma dla niego układu: nie istnieje ani „%1”, ani „%2”.</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>Nie można odczytać jego układu „%1” (%2).</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; does not draw the saved tiles at their places: %2.</source>
        <translation>Jego układ „%1” nie rysuje zapisanych kafelków na ich miejscach: %2.</translation>
    </message>
    <message>
        <source>%1 Mirelo never changes the files in valve; a standard layout saved as &quot;%2&quot; would be read in its place.</source>
        <extracomment>%1 says what the layout file does wrong; %2 is the path a standard layout would take</extracomment>
        <translation>%1 Mirelo nigdy nie zmienia plików w valve; standardowy układ zapisany jako „%2” zostałby odczytany zamiast niego.</translation>
    </message>
    <message>
        <source>The main menu will not show the new background; the loading screen will. %1</source>
        <translation>Menu główne nie pokaże nowego tła, ale ekran ładowania je pokaże. %1</translation>
    </message>
    <message>
        <source>The main menu will not show the new background. %1</source>
        <translation>Menu główne nie pokaże nowego tła. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background; the loading screen will. %1</source>
        <translation>Menu główne może nie pokazać nowego tła, ale ekran ładowania je pokaże. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background. %1</source>
        <translation>Menu główne może nie pokazać nowego tła. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background; the main menu will. %1</source>
        <translation>Ekran ładowania nie pokaże nowego tła, ale menu główne je pokaże. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background. %1</source>
        <translation>Ekran ładowania nie pokaże nowego tła. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background; the main menu will. %1</source>
        <translation>Ekran ładowania może nie pokazać nowego tła, ale menu główne je pokaże. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background. %1</source>
        <translation>Ekran ładowania może nie pokazać nowego tła. %1</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show a tile from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds a tile of the same name (%2).</source>
        <extracomment>%1 is a folder of the game, %2 the tile&apos;s file name</extracomment>
        <translation>Menu główne i ekran ładowania pokażą kafelek z „%1” zamiast kafelka nowego tła: gra przeszukuje ten folder przed cstrike, a folder ten zawiera kafelek o tej samej nazwie (%2).</translation>
    </message>
    <message numerus="yes">
        <source>The main menu and the loading screen will show %n tiles from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds %n tiles of the same names (%2).</source>
        <extracomment>%1 is a folder of the game, %2 lists the tiles&apos; file names</extracomment>
        <translation>
            <numerusform>Menu główne i ekran ładowania pokażą %n kafelek z „%1” zamiast kafelków nowego tła: gra przeszukuje ten folder przed cstrike, a folder ten zawiera %n kafelek o tych samych nazwach (%2).</numerusform>
            <numerusform>Menu główne i ekran ładowania pokażą %n kafelki z „%1” zamiast kafelków nowego tła: gra przeszukuje ten folder przed cstrike, a folder ten zawiera %n kafelki o tych samych nazwach (%2).</numerusform>
            <numerusform>Menu główne i ekran ładowania pokażą %n kafelków z „%1” zamiast kafelków nowego tła: gra przeszukuje ten folder przed cstrike, a folder ten zawiera %n kafelków o tych samych nazwach (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The game will not show the new background: it was saved into &quot;%1&quot;, but this game reads its menu background from &quot;%2&quot;.</source>
        <translation>Gra nie pokaże nowego tła: zapisano je w „%1”, ale ta gra odczytuje tło menu z „%2”.</translation>
    </message>
    <message>
        <source>%1 Whether the game uses its HD layouts is not known.</source>
        <extracomment>%1 says why liblist.gam cannot be read</extracomment>
        <translation>%1 Nie wiadomo, czy gra używa swoich układów HD.</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show Half-Life&apos;s own picture from &quot;%1&quot;, not the new background: cstrike&apos;s liblist.gam turns the high-resolution background on (hd_background &quot;1&quot;), and cstrike has no high-resolution layout of its own.</source>
        <translation>Menu główne i ekran ładowania pokażą własny obraz Half-Life z „%1”, a nie nowe tło: liblist.gam w cstrike włącza tło wysokiej rozdzielczości (hd_background &quot;1&quot;), a cstrike nie ma własnego układu wysokiej rozdzielczości.</translation>
    </message>
    <message>
        <source>%1 The HD background needs it changed, so nothing was written.</source>
        <extracomment>%1 says why liblist.gam cannot be read or changed</extracomment>
        <translation>%1 Tło HD wymaga zmiany tego pliku, dlatego niczego nie zapisano.</translation>
    </message>
    <message>
        <source>The game draws HD backgrounds of at most %1 × %2 pixels, so the HD background is made at %3 × %4 for the %5 × %6 screen; the game scales it up.</source>
        <translation>Gra rysuje tła HD o rozmiarze najwyżej %1 × %2 pikseli, dlatego tło HD dla ekranu %5 × %6 powstaje w rozmiarze %3 × %4; gra je powiększa.</translation>
    </message>
    <message>
        <source>a copy outside Steam</source>
        <translation>kopia spoza Steam</translation>
    </message>
    <message>
        <source>Wine (prefix %1)</source>
        <translation>Wine (prefiks %1)</translation>
    </message>
    <message>
        <source>an older Half-Life engine</source>
        <translation>starszy silnik Half-Life</translation>
    </message>
    <message>
        <source>Half-Life&apos;s engine</source>
        <translation>silnik Half-Life</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no &quot;libraryfolders&quot; block.</source>
        <translation>Pominięto „%1”: nie zawiera bloku „libraryfolders”.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: a file of that name is in the way.</source>
        <translation>Nie można utworzyć folderu „%1”: istnieje już plik o tej nazwie.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Nie można utworzyć folderu „%1”.</translation>
    </message>
    <message>
        <source>it is laid out for %1, not 800 × 600</source>
        <translation>jest przygotowany dla %1, a nie 800 × 600</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <extracomment>A file the layout draws: %1 is its path in the game, %2 and %3 where its top left corner is</extracomment>
        <translation>%1 w punkcie %2 %3</translation>
    </message>
    <message>
        <source>%1 a second time</source>
        <extracomment>%1 is a tile&apos;s path in the game, drawn twice by the layout</extracomment>
        <translation>%1 po raz drugi</translation>
    </message>
    <message>
        <source>it draws no tiles at all</source>
        <translation>nie rysuje żadnych kafelków</translation>
    </message>
    <message>
        <source>it draws %1 instead</source>
        <translation>rysuje zamiast nich %1</translation>
    </message>
    <message>
        <source>it leaves out %1</source>
        <translation>pomija %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two things wrong with a layout file, each a clause such as &quot;it draws no tiles at all&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>every backup name is taken</source>
        <translation>wszystkie nazwy kopii zapasowych są zajęte</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A file&apos;s path in quotes, as the language quotes a path in a sentence</extracomment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old file as %2. Replace it?</source>
        <extracomment>%1 is a layout file&apos;s path, %2 the name its old content is kept under</extracomment>
        <translation>Mirelo może zastąpić %1 standardowym układem, który rysuje dwanaście kafelków na ich miejscach, i zachować dotychczasowy plik jako %2. Zastąpić go?</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old files as %2. Replace them?</source>
        <extracomment>%1 lists layout files, %2 the names their old contents are kept under, in the same order</extracomment>
        <translation>Mirelo może zastąpić %1 standardowym układem, który rysuje dwanaście kafelków na ich miejscach, i zachować dotychczasowe pliki jako %2. Zastąpić je?</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>Nie można zachować kopii „%1”: %2. Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>Nie można zastąpić „%1”: %2. Plik pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>the launch options</source>
        <extracomment>Where the game&apos;s resolution was read</extracomment>
        <translation>opcje uruchamiania</translation>
    </message>
    <message>
        <source>the game&apos;s settings</source>
        <translation>ustawienia gry</translation>
    </message>
    <message>
        <source>the launch options and the game&apos;s settings</source>
        <translation>opcje uruchamiania i ustawienia gry</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2.</source>
        <translation>Pominięto „%1”: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>nie można go odczytać (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>jest większy niż %1 MiB</translation>
    </message>
    <message>
        <source>line %1 holds binary data, not text</source>
        <translation>wiersz %1 zawiera dane binarne, a nie tekst</translation>
    </message>
    <message>
        <source>it ends inside a quoted string that starts on line %1</source>
        <translation>kończy się wewnątrz cudzysłowu otwartego w wierszu %1</translation>
    </message>
    <message>
        <source>it ends before the block &quot;%1&quot; opened on line %2 is closed</source>
        <translation>kończy się przed zamknięciem bloku „%1” otwartego w wierszu %2</translation>
    </message>
    <message>
        <source>line %1 has a &quot;}&quot; that closes no block</source>
        <translation>wiersz %1 zawiera „}”, który nie zamyka żadnego bloku</translation>
    </message>
    <message>
        <source>line %1 opens a block that has no name</source>
        <translation>wiersz %1 otwiera blok bez nazwy</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; on line %2 has no value</source>
        <translation>klucz „%1” w wierszu %2 nie ma wartości</translation>
    </message>
    <message>
        <source>it ends in the middle of a UTF-16 character</source>
        <translation>kończy się w środku znaku UTF-16</translation>
    </message>
    <message>
        <source>it is not UTF-16 text</source>
        <translation>to nie jest tekst UTF-16</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n seconds: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>Przerwano wyszukiwanie gry w „%1” po %n sekundzie: Mirelo nie przeszukuje tak dużych folderów. Kopię gry, która się tam znajduje, można wskazać bezpośrednio.</numerusform>
            <numerusform>Przerwano wyszukiwanie gry w „%1” po %n sekundach: Mirelo nie przeszukuje tak dużych folderów. Kopię gry, która się tam znajduje, można wskazać bezpośrednio.</numerusform>
            <numerusform>Przerwano wyszukiwanie gry w „%1” po %n sekundach: Mirelo nie przeszukuje tak dużych folderów. Kopię gry, która się tam znajduje, można wskazać bezpośrednio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n folders: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>Przerwano wyszukiwanie gry w „%1” po przejrzeniu %n folderu: Mirelo nie przeszukuje tak dużych folderów. Kopię gry, która się tam znajduje, można wskazać bezpośrednio.</numerusform>
            <numerusform>Przerwano wyszukiwanie gry w „%1” po przejrzeniu %n folderów: Mirelo nie przeszukuje tak dużych folderów. Kopię gry, która się tam znajduje, można wskazać bezpośrednio.</numerusform>
            <numerusform>Przerwano wyszukiwanie gry w „%1” po przejrzeniu %n folderów: Mirelo nie przeszukuje tak dużych folderów. Kopię gry, która się tam znajduje, można wskazać bezpośrednio.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a registry file (it does not start with &quot;WINE REGISTRY Version 2&quot;, &quot;REGEDIT4&quot; or &quot;Windows Registry Editor Version 5.00&quot;)</source>
        <translation>to nie jest plik rejestru (nie zaczyna się od „WINE REGISTRY Version 2”, „REGEDIT4” ani „Windows Registry Editor Version 5.00”)</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>jest pusty</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>zawiera dane binarne, a nie tekst</translation>
    </message>
    <message>
        <source>Cannot write an HD background into the game in &quot;%1&quot;: its engine draws none (Half-Life&apos;s own HD layout, valve/resource/HD_BackgroundLayout.txt, is missing, as in the builds from before 2023). Nothing was written.</source>
        <translation>Nie można zapisać tła HD w grze w „%1”: jej silnik go nie rysuje (brakuje własnego układu HD Half-Life, valve/resource/HD_BackgroundLayout.txt, jak w wersjach sprzed 2023 roku). Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Checked the game in &quot;%1&quot; (%2) as %3 draws its menu.</source>
        <extracomment>%1 is a folder, %2 how the game was installed (&quot;Steam&quot;, &quot;Wine (prefix ...)&quot;), %3 an engine&apos;s name (&quot;Xash3D FWGS&quot;, &quot;Half-Life&apos;s engine&quot;, &quot;an older Half-Life engine&quot;)</extracomment>
        <translation>Sprawdzono grę w „%1” (%2) tak, jak jej menu rysuje %3.</translation>
    </message>
</context>
<context>
    <name>gamemenu</name>
    <message>
        <source>Passed over a damaged entry of &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file, %2 what is damaged and on which line</extracomment>
        <translation>Pominięto uszkodzony wpis w „%1”: %2.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no Tokens block.</source>
        <translation>Pominięto „%1”: nie zawiera bloku Tokens.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no entry of the main menu.</source>
        <translation>Pominięto „%1”: nie zawiera żadnej pozycji menu głównego.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 menu entries; the rest are left out.</source>
        <translation>„%1” zawiera ponad %2 pozycji menu; pozostałe pominięto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the MenuLarge font no height from 1 to %2 pixels; that size is left out.</source>
        <translation>„%1” nie podaje dla czcionki MenuLarge wysokości od 1 do %2 pikseli; ten rozmiar pominięto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no number of pixels from %4 to %5; the stock %6 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 to %5 the range it must lie in, %6 the stock value drawn instead</extracomment>
        <translation>„%1” podaje %2 „%3”, co nie jest liczbą pikseli od %4 do %5; użyto standardowej wartości %6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no colour; the stock %4 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 the stock colour drawn instead</extracomment>
        <translation>„%1” podaje %2 „%3”, co nie jest kolorem; użyto standardowego koloru %4.</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The game&apos;s own main menu entries, as the game words them in this language</extracomment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Find Servers</source>
        <translation>Znajdź serwery</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>gameview</name>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its main menu.</source>
        <extracomment>%1 is a layout file&apos;s name</extracomment>
        <translation>Gra nie ma układu „%1” dla menu głównego.</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its loading screen.</source>
        <translation>Gra nie ma układu „%1” dla ekranu ładowania.</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; cannot be read (%2).</source>
        <extracomment>%1 is a layout file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>Nie można odczytać układu menu głównego „%1” (%2).</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>Nie można odczytać układu ekranu ładowania „%1” (%2).</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; gives no usable resolution.</source>
        <extracomment>%1 is a layout file&apos;s path</extracomment>
        <translation>Układ menu głównego „%1” nie podaje żadnej użytecznej rozdzielczości.</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; gives no usable resolution.</source>
        <translation>Układ ekranu ładowania „%1” nie podaje żadnej użytecznej rozdzielczości.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>Brak „%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 KiB, which no liblist.gam is; it was not read.</source>
        <translation>„%1” ma ponad %2 KiB, a żaden plik liblist.gam nie jest tak duży; nie odczytano go.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>Nie można odczytać „%1”: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read whole.</source>
        <translation>Nie można odczytać „%1” w całości.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds binary data, not the text a liblist.gam is; it was left as it is.</source>
        <translation>„%1” zawiera dane binarne, a nie tekst, jakim jest liblist.gam; pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it gives no usable resolution, or more than one.</source>
        <translation>Mirelo nie może wypełnić tego układu: nie podaje on żadnej użytecznej rozdzielczości albo podaje więcej niż jedną.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it is laid out for %1 × %2, and Mirelo fills layouts of at most %3 pixels a side.</source>
        <extracomment>%1 × %2 is the layout&apos;s resolution, %3 the largest side Mirelo fills</extracomment>
        <translation>Mirelo nie wypełnia tego układu: jest on przeznaczony dla %1 × %2, a Mirelo wypełnia układy o boku najwyżej %3 pikseli.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it draws %1 tiles, and Mirelo fills at most %2.</source>
        <translation>Mirelo nie wypełnia tego układu: liczba kafelków w nim to %1, a Mirelo wypełnia najwyżej %2.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it names &quot;%1&quot;, which lies outside the game&apos;s folder, and Mirelo writes nothing there.</source>
        <translation>Mirelo nie wypełnia tego układu: wskazuje on „%1”, który leży poza folderem gry, a tam Mirelo niczego nie zapisuje.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws no tiles.</source>
        <translation>Mirelo nie może wypełnić tego układu: nie rysuje on żadnego kafelka.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at %2 %3, outside its %4 × %5.</source>
        <extracomment>%1 is a file name, %2 %3 the place it is drawn at, %4 × %5 the layout&apos;s size</extracomment>
        <translation>Mirelo nie może wypełnić tego układu: rysuje on „%1” w punkcie %2 %3, poza swoim obszarem %4 × %5.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws two tiles at %1 %2.</source>
        <translation>Mirelo nie może wypełnić tego układu: rysuje on dwa kafelki w punkcie %1 %2.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: no tile covers its place at %1 %2.</source>
        <translation>Mirelo nie może wypełnić tego układu: żaden kafelek nie pokrywa miejsca w punkcie %1 %2.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; lies in valve, which Mirelo never changes.</source>
        <translation>Mirelo nie wypełnia tego układu: jego kafelek „%1” leży w folderze valve, którego Mirelo nigdy nie zmienia.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: its tile &quot;%1&quot; is in neither cstrike nor valve.</source>
        <translation>Mirelo nie może wypełnić tego układu: jego kafelka „%1” nie ma ani w cstrike, ani w valve.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; is no TGA file.</source>
        <translation>Mirelo nie wypełnia tego układu: jego kafelek „%1” nie jest plikiem TGA.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at two places.</source>
        <translation>Mirelo nie może wypełnić tego układu: rysuje on „%1” w dwóch miejscach.</translation>
    </message>
</context>
<context>
    <name>imaging</name>
    <message>
        <source>the imaging library gave no reason</source>
        <translation>biblioteka graficzna nie podała przyczyny</translation>
    </message>
    <message>
        <source>the file is damaged: its picture data is broken</source>
        <translation>plik jest uszkodzony: dane obrazu są błędne</translation>
    </message>
    <message>
        <source>the file is damaged: it ends before the picture does</source>
        <translation>plik jest uszkodzony: kończy się przed końcem obrazu</translation>
    </message>
    <message>
        <source>the file is damaged: its structure is broken</source>
        <translation>plik jest uszkodzony: jego struktura jest błędna</translation>
    </message>
    <message>
        <source>the picture is stored in a way that Mirelo cannot read</source>
        <translation>obraz jest zapisany w sposób, którego Mirelo nie potrafi odczytać</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo can read</source>
        <translation>obraz jest większy, niż Mirelo potrafi odczytać</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (%3).</source>
        <translation>Nie można odczytać „%1”: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it needs more memory than the %2 MiB that Mirelo uses for pictures.</source>
        <translation>Nie można odczytać „%1”: potrzeba więcej pamięci niż %2 MiB, które Mirelo przeznacza na obrazy.</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>it is not a picture of a type that Mirelo reads</source>
        <translation>nie jest to obraz w formacie obsługiwanym przez Mirelo</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture&apos;s header is damaged (its checksum does not match).</source>
        <translation>Nie można odczytać „%1”: nagłówek obrazu jest uszkodzony (suma kontrolna się nie zgadza).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it ends before the picture does.</source>
        <translation>Nie można odczytać „%1”: plik jest uszkodzony: kończy się przed końcem obrazu.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged in part, so some of it may show shifted, repeated or grey blocks (%2).</source>
        <translation>Obraz „%1” jest częściowo uszkodzony, więc w niektórych miejscach mogą pojawić się przesunięte, powtórzone lub szare bloki (%2).</translation>
    </message>
    <message>
        <source>the HEIF data is damaged</source>
        <translation>dane HEIF są uszkodzone</translation>
    </message>
    <message>
        <source>it uses a HEIF variant that Mirelo does not read</source>
        <translation>używa wariantu HEIF, którego Mirelo nie obsługuje</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo accepts</source>
        <translation>obraz jest większy, niż akceptuje Mirelo</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>brak pamięci</translation>
    </message>
    <message>
        <source>its pictures are coded in a way that Mirelo does not read</source>
        <translation>jego obrazy są zakodowane w sposób, którego Mirelo nie obsługuje</translation>
    </message>
    <message>
        <source>it is an image sequence without a still picture, which Mirelo does not read</source>
        <translation>to sekwencja obrazów bez obrazu nieruchomego, której Mirelo nie obsługuje</translation>
    </message>
    <message>
        <source>the file gives the picture no size</source>
        <translation>plik nie określa rozmiaru obrazu</translation>
    </message>
    <message>
        <source>the HEIF file holds no picture</source>
        <translation>plik HEIF nie zawiera obrazu</translation>
    </message>
    <message>
        <source>the JPEG XL data is damaged</source>
        <translation>dane JPEG XL są uszkodzone</translation>
    </message>
    <message>
        <source>decoding it needs more than the %1 MiB that Mirelo allows</source>
        <translation>jego dekodowanie wymaga więcej niż %1 MiB, na które pozwala Mirelo</translation>
    </message>
    <message>
        <source>it is a JPEG XL picture of CMYK inks, which Mirelo does not read</source>
        <translation>to obraz JPEG XL w barwach CMYK, którego Mirelo nie obsługuje</translation>
    </message>
    <message>
        <source>the picture data is cut short</source>
        <translation>dane obrazu są ucięte</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>plik nie zawiera obrazu</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it holds no picture.</source>
        <translation>Nie można odczytać „%1”: plik jest uszkodzony: nie zawiera obrazu.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: out of memory.</source>
        <translation>Nie można odczytać „%1”: brak pamięci.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture is %2 × %3 pixels, more than the %4 megapixels (at most %5 pixels a side) that Mirelo accepts.</source>
        <translation>Nie można odczytać „%1”: obraz ma %2 × %3 pikseli, czyli więcej niż %4 megapikseli (najwyżej %5 pikseli na bok) akceptowanych przez Mirelo.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it gives the picture no size.</source>
        <translation>Nie można odczytać „%1”: plik jest uszkodzony: nie określa rozmiaru obrazu.</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than the %3 megapixels (at most %4 pixels a side) that Mirelo accepts</source>
        <translation>obraz ma %1 × %2 pikseli, czyli więcej niż %3 megapikseli (najwyżej %4 pikseli na bok) akceptowanych przez Mirelo</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a picture of a type that Mirelo reads.</source>
        <translation>Nie można odczytać „%1”: nie jest to obraz w formacie obsługiwanym przez Mirelo.</translation>
    </message>
    <message>
        <source>the WebP data is damaged or cut short</source>
        <translation>dane WebP są uszkodzone lub ucięte</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is empty.</source>
        <translation>Nie można odczytać „%1”: plik jest pusty.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is larger than the %2 MiB that Mirelo reads.</source>
        <extracomment>%1 names the picture, %2 is a number of mebibytes</extracomment>
        <translation>Nie można odczytać „%1”: plik jest większy niż limit %2 MiB obowiązujący w Mirelo.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: there is no room to hold it (%2).</source>
        <extracomment>%1 names the picture, %2 is the system&apos;s reason</extracomment>
        <translation>Nie można odczytać „%1”: brak miejsca na tymczasowe przechowanie danych (%2).</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>nie podano pliku</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>the file is larger than the %1 MiB that Mirelo reads</source>
        <translation>plik jest większy niż limit %1 MiB obowiązujący w Mirelo</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>The work was cancelled.</source>
        <translation>Operację anulowano.</translation>
    </message>
    <message>
        <source>Cannot resize: no picture has been loaded.</source>
        <translation>Nie można zmienić rozmiaru: nie wczytano obrazu.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 × %2 pixels.</source>
        <translation>Nie można zmienić rozmiaru na %1 × %2 pikseli.</translation>
    </message>
    <message>
        <source>Cannot resize the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Nie można zmienić rozmiaru obrazu: %1.</translation>
    </message>
    <message>
        <source>Cannot shrink: no picture has been loaded.</source>
        <translation>Nie można pomniejszyć: nie wczytano obrazu.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture of %1 × %2 pixels to %3 × %4.</source>
        <translation>Nie można pomniejszyć obrazu o wymiarach %1 × %2 pikseli do %3 × %4.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Nie można pomniejszyć obrazu: %1.</translation>
    </message>
    <message>
        <source>Cannot copy an area: no picture has been loaded.</source>
        <translation>Nie można skopiować obszaru: nie wczytano obrazu.</translation>
    </message>
    <message>
        <source>Cannot copy the area from (%1, %2) to (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>Nie można skopiować obszaru od (%1, %2) do (%3, %4): nie mieści się w obrazie o wymiarach %5 × %6 pikseli.</translation>
    </message>
    <message>
        <source>Cannot copy an area of the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Nie można skopiować obszaru obrazu: %1.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: no picture has been loaded.</source>
        <translation>Nie można wykadrować: nie wczytano obrazu.</translation>
    </message>
    <message>
        <source>Cannot frame the picture to %1 × %2 pixels.</source>
        <translation>Nie można wykadrować obrazu do %1 × %2 pikseli.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Nie można wykadrować obrazu: %1.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: no picture has been loaded.</source>
        <translation>Nie można umieścić obrazu w innym: nie wczytano obrazu.</translation>
    </message>
    <message>
        <source>Cannot put a picture of %1 × %2 pixels at (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>Nie można umieścić obrazu o wymiarach %1 × %2 pikseli w punkcie (%3, %4): nie mieści się w obrazie o wymiarach %5 × %6 pikseli.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Nie można umieścić obrazu w innym: %1.</translation>
    </message>
    <message>
        <source>Cannot write a TGA file: no picture has been loaded.</source>
        <translation>Nie można zapisać pliku TGA: nie wczytano obrazu.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: it is larger than 65535 pixels a side.</source>
        <translation>Nie można zakodować obrazu jako TGA: jego bok przekracza 65535 pikseli.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: %1.</source>
        <translation>Nie można zakodować obrazu jako TGA: %1.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: out of memory.</source>
        <translation>Nie można zakodować obrazu jako TGA: brak pamięci.</translation>
    </message>
    <message>
        <source>it carries more than the %1 MiB of EXIF data and colour profile that Mirelo reads</source>
        <translation>zawiera więcej danych EXIF i profilu kolorów niż limit %1 MiB obowiązujący w Mirelo</translation>
    </message>
    <message>
        <source>reading it would take more than the %1 MiB that Mirelo decodes a picture in</source>
        <translation>jego odczyt wymagałby więcej niż %1 MiB pamięci, na które Mirelo pozwala przy dekodowaniu obrazu</translation>
    </message>
    <message>
        <source>the picture is more than the %1 pixels a side that Mirelo accepts</source>
        <translation>bok obrazu przekracza limit %1 pikseli akceptowany przez Mirelo</translation>
    </message>
    <message>
        <source>its tiles of %1 × %2 pixels are larger than its picture of %3 × %4</source>
        <translation>jego kafelki o wymiarach %1 × %2 pikseli są większe niż sam obraz %3 × %4</translation>
    </message>
    <message>
        <source>its colour profile is larger than the file</source>
        <translation>jego profil kolorów jest większy niż plik</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Error %1

%2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>Błąd %1

%2</translation>
    </message>
    <message>
        <source>This file is one tile of a menu background. Load the whole background?</source>
        <translation>Ten plik jest jednym z kafelków tła menu. Wczytać całe tło?</translation>
    </message>
    <message>
        <source>An HD background of %1 × %2 is drawn only when the game&apos;s &quot;%3&quot; says hd_background &quot;1&quot;. Mirelo adds that line (and keeps the file as it was first, so that it can be put back). Change it?</source>
        <translation>Tło HD %1 × %2 jest rysowane tylko wtedy, gdy plik gry „%3” zawiera hd_background &quot;1&quot;. Mirelo doda ten wiersz (najpierw zachowa plik w obecnej postaci, aby można go było przywrócić). Zmienić plik?</translation>
    </message>
    <message>
        <source>Mirelo&apos;s HD background of %1 × %2 is in force in this game. Take it out again (its tiles, its layouts and the hd_background line of liblist.gam, all kept first), so that the game shows the 800 × 600 background? With No, the HD background is saved again too.</source>
        <translation>W tej grze działa tło HD Mirelo %1 × %2. Usunąć je (jego kafelki, układy i wiersz hd_background z liblist.gam, wszystko najpierw zachowane), aby gra pokazywała tło 800 × 600? Po wybraniu „Nie” tło HD również zostanie zapisane ponownie.</translation>
    </message>
    <message>
        <source>The tiles were saved, but the game may not show them:

%1</source>
        <translation>Kafelki zostały zapisane, ale gra może ich nie pokazać:

%1</translation>
    </message>
    <message>
        <source>The game shows Half-Life&apos;s HD background, not these tiles. Save the picture as Mirelo&apos;s HD background of %1 × %2 too? Mirelo then writes its own HD layouts into cstrike and sets hd_background &quot;1&quot; in its liblist.gam, keeping every file it replaces.</source>
        <translation>Gra pokazuje tło HD z Half-Life, a nie te kafelki. Zapisać obraz również jako tło HD Mirelo %1 × %2? Mirelo zapisze wtedy własne układy HD w cstrike i ustawi hd_background &quot;1&quot; w jego liblist.gam, zachowując każdy zastępowany plik.</translation>
    </message>
    <message>
        <source>The picture was loaded, but part of it is damaged:

%1</source>
        <translation>Obraz został wczytany, ale jego część jest uszkodzona:

%1</translation>
    </message>
</context>
<context>
    <name>mirelo::Form1</name>
    <message>
        <source>Mirelo v0.1 Beta - CS Background Changer</source>
        <translation>Mirelo v0.1 Beta - zmiana tła w CS</translation>
    </message>
    <message>
        <source>Save to Directory....</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Zapisz do folderu…</translation>
    </message>
    <message>
        <source>Last tile written</source>
        <extracomment>Name a screen reader says for the small picture of the last tile written; not shown</extracomment>
        <translation>Ostatni zapisany kafelek</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>Name a screen reader says for the picture display; not shown</extracomment>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Framing</source>
        <extracomment>Label, at most about 8 characters
----------
Name a screen reader says for the Framing list; not shown</extracomment>
        <translation>Kadr</translation>
    </message>
    <message>
        <source>Screen</source>
        <extracomment>Label, at most about 7 characters
----------
Name a screen reader says for the Screen list; not shown</extracomment>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Label, at most about 4 characters
----------
Name a screen reader says for the Size list; not shown</extracomment>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Show the game&apos;s menu</source>
        <extracomment>Check box caption, at most about 24 characters</extracomment>
        <translation>Pokaż menu gry</translation>
    </message>
    <message>
        <source>The menu is drawn approximately.</source>
        <extracomment>Label, at most about 32 characters</extracomment>
        <translation>Podgląd menu jest przybliżony.</translation>
    </message>
    <message>
        <source>Kept backgrounds...</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Zachowane tła…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Framing note</source>
        <extracomment>Name a screen reader says for the line about the framing; not shown</extracomment>
        <translation>Uwaga o kadrowaniu</translation>
    </message>
    <message>
        <source>Save status</source>
        <extracomment>Name a screen reader says for the line that says what the last save did; not shown</extracomment>
        <translation>Stan zapisu</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Name a screen reader says for the progress bar; not shown</extracomment>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Load Image</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Wczytaj obraz</translation>
    </message>
    <message>
        <source>Mirelo - CS Background Changer</source>
        <extracomment>Caption line under the title; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Mirelo - zmiana tła w CS</translation>
    </message>
    <message>
        <source>Play on cs.mirelo.example</source>
        <extracomment>Second caption line; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Graj na cs.mirelo.example</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>The clipboard holds no picture. Copy a picture, or a picture file, first.</source>
        <translation>Schowek nie zawiera obrazu. Najpierw skopiuj obraz lub plik obrazu.</translation>
    </message>
    <message>
        <source>Mirelo reads only pictures on this computer and downloads nothing: &quot;%1&quot; is on the web. Save the picture from the browser first, then load it or drop the file.</source>
        <extracomment>%1 is the web address of the picture that was dropped</extracomment>
        <translation>Mirelo odczytuje tylko obrazy z tego komputera i niczego nie pobiera: „%1” znajduje się w internecie. Najpierw zapisz obraz z przeglądarki, a potem wczytaj go lub upuść plik.</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Wklejony obraz</translation>
    </message>
    <message>
        <source>There is no picture to save yet. Load a picture first with &quot;Load Image&quot;.</source>
        <translation>Nie ma jeszcze obrazu do zapisania. Najpierw wczytaj obraz przyciskiem „Wczytaj obraz”.</translation>
    </message>
</context>
<context>
    <name>mirelo::FramingChoices</name>
    <message>
        <source>%1 (this screen)</source>
        <extracomment>%1 is a screen shape such as 16:9 or a size such as 2560 × 1440; the list is about 20 characters wide</extracomment>
        <translation>%1 (ten ekran)</translation>
    </message>
    <message>
        <source>Stretch</source>
        <extracomment>The Framing choices, in a list about 14 characters wide</extracomment>
        <translation>Rozciągnięcie</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasowanie</translation>
    </message>
    <message>
        <source>How the picture meets the player&apos;s screen</source>
        <translation>Jak obraz jest dopasowywany do ekranu gracza</translation>
    </message>
    <message>
        <source>Stretch: the whole picture, stretched to the screen&apos;s shape; a picture of another shape looks wider or narrower</source>
        <translation>Rozciągnięcie: cały obraz rozciągnięty do proporcji ekranu; obraz o innych proporcjach wygląda na szerszy lub węższy</translation>
    </message>
    <message>
        <source>Fill: the largest part of the picture that has the screen&apos;s shape; drag the picture to choose the part</source>
        <translation>Wypełnienie: największa część obrazu o proporcjach ekranu; przeciągnij obraz, aby wybrać fragment</translation>
    </message>
    <message>
        <source>Fit: the whole picture in its own shape, with black bars to the screen&apos;s shape</source>
        <translation>Dopasowanie: cały obraz we własnych proporcjach, z czarnymi pasami do proporcji ekranu</translation>
    </message>
    <message>
        <source>The shape of the player&apos;s screen: the game stretches its menu background over all of it</source>
        <translation>Proporcje ekranu gracza: gra rozciąga tło menu na cały ekran</translation>
    </message>
    <message>
        <source>%1 (the game&apos;s layout)</source>
        <extracomment>An entry of the Size list, at most about 30 characters; %1 is a size such as &quot;1920 × 1080&quot;</extracomment>
        <translation>%1 (układ gry)</translation>
    </message>
    <message>
        <source>This background is put together from its tiles, the game&apos;s frame already: it is saved as it is, whatever Framing and Screen say.</source>
        <extracomment>Framing and Screen are the captions of the two choices</extracomment>
        <translation>To tło złożono z kafelków, więc jest już kadrem gry: zostanie zapisane bez zmian, niezależnie od ustawień Kadr i Ekran.</translation>
    </message>
    <message>
        <source>The part chosen is smaller than the screen: it will look soft.</source>
        <translation>Wybrany fragment jest mniejszy niż ekran: będzie wyglądał nieostro.</translation>
    </message>
    <message>
        <source>%1 (the game, this screen)</source>
        <extracomment>A screen shape (&quot;16:9&quot;) that both the game and the screen Mirelo runs on have</extracomment>
        <translation>%1 (gra, ten ekran)</translation>
    </message>
    <message>
        <source>%1 (the game)</source>
        <extracomment>A screen shape (&quot;4:3&quot;): that of the resolution the game runs at
----------
An HD size (&quot;1680 × 1050&quot;): the resolution the game runs at</extracomment>
        <translation>%1 (gra)</translation>
    </message>
</context>
<context>
    <name>mirelo::frmKeptBackgrounds</name>
    <message>
        <source>The original</source>
        <translation>Oryginał</translation>
    </message>
    <message>
        <source>Damaged: it cannot be brought back</source>
        <translation>Uszkodzone: nie można go przywrócić</translation>
    </message>
    <message>
        <source>No tiles</source>
        <translation>Brak kafelków</translation>
    </message>
    <message>
        <source>1 tile missing</source>
        <translation>Brakuje 1 kafelka</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles missing</source>
        <translation>
            <numerusform>Brakuje %n kafelka</numerusform>
            <numerusform>Brakuje %n kafelków</numerusform>
            <numerusform>Brakuje %n kafelków</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile not shown</source>
        <translation>Nie wyświetlono 1 kafelka</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles not shown</source>
        <translation>
            <numerusform>Nie wyświetlono %n kafelka</numerusform>
            <numerusform>Nie wyświetlono %n kafelków</numerusform>
            <numerusform>Nie wyświetlono %n kafelków</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept backgrounds</source>
        <translation>Zachowane tła</translation>
    </message>
    <message>
        <source>Backgrounds of &quot;%1&quot;</source>
        <extracomment>%1 is a folder; the line&apos;s font shrinks to fit</extracomment>
        <translation>Tła folderu „%1”</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Tła</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Bring back</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Brought back</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Przywrócone</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>Przywrócić tło zachowane %1?

Po lewej tło obecne w grze, po prawej przywracane. Obecne tło zostanie najpierw zachowane, więc później również będzie można je przywrócić.</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1 (the original)?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>Przywrócić oryginalne tło zachowane %1?

Po lewej tło obecne w grze, po prawej przywracane. Obecne tło zostanie najpierw zachowane, więc później również będzie można je przywrócić.</translation>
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Note: Save to your CS Dir</source>
        <translation>Uwaga: zapisz w folderze CS</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcje</translation>
    </message>
</context>
<context>
    <name>mirelo::frm_FileSelect</name>
    <message>
        <source>Select a Directory to Save to</source>
        <translation>Wybierz folder do zapisu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Pliki obrazów</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>Informacje o obrazie</translation>
    </message>
    <message>
        <source>Resize notice</source>
        <translation>Informacja o skalowaniu</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Odczytywanie obrazu</translation>
    </message>
    <message>
        <source>Image will be Re-sized</source>
        <translation>Obraz zostanie przeskalowany</translation>
    </message>
</context>
</TS>
