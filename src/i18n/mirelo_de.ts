<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>app</name>
    <message>
        <source>Turns a picture into the Counter-Strike menu background.</source>
        <translation>Macht aus einem Bild den Menühintergrund von Counter-Strike.</translation>
    </message>
    <message>
        <source>The picture to start with, loaded as &quot;Load Image&quot; does.</source>
        <translation>Das Bild, das zu Beginn geladen wird (wie mit „Bild laden“).</translation>
    </message>
</context>
<context>
    <name>background</name>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>ein gleichnamiger Ordner ist im Weg</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>das ist kein Ordner</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>der zugehörige Ordner existiert nicht</translation>
    </message>
    <message>
        <source>Cannot write the HD background: no picture has been loaded. Load a picture first.</source>
        <translation>Der HD-Hintergrund kann nicht geschrieben werden: Es wurde kein Bild geladen. Bitte zuerst ein Bild laden.</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is missing.</source>
        <translation>Der Hintergrund in „%1“ kann nicht gelesen werden: Die Kachel „%2“ fehlt.</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is %3 × %4 pixels, not %5 × %6.</source>
        <translation>Der Hintergrund in „%1“ kann nicht gelesen werden: Die Kachel „%2“ hat %3 × %4 Pixel statt %5 × %6.</translation>
    </message>
    <message>
        <source>Cannot write the background: no picture has been loaded. Load a picture first.</source>
        <translation>Der Hintergrund kann nicht geschrieben werden: Es wurde kein Bild geladen. Bitte zuerst ein Bild laden.</translation>
    </message>
    <message>
        <source>Cannot write the background: the picture is %1 × %2 pixels, not 800 × 600.</source>
        <translation>Der Hintergrund kann nicht geschrieben werden: Das Bild hat %1 × %2 Pixel statt 800 × 600.</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>Hintergrund um %2 Uhr in „%1“ gespeichert; für diesen Ordner ist kein früherer Hintergrund gesichert.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; the background it replaced is kept: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>Hintergrund um %2 Uhr in „%1“ gespeichert; der ersetzte Hintergrund ist gesichert: „Sicherungen…“ holt ihn zurück.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>Gesicherten Hintergrund um %2 Uhr in „%1“ zurückgeholt; für diesen Ordner ist kein früherer Hintergrund gesichert.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; the one it replaced is kept too: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>Gesicherten Hintergrund um %2 Uhr in „%1“ zurückgeholt; der dabei ersetzte ist ebenfalls gesichert: „Sicherungen…“ holt ihn zurück.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>HD-Hintergrund von Mirelo um %2 Uhr aus dem Spiel von „%1“ entfernt; für diesen Ordner ist kein früherer Hintergrund gesichert.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; the files it changed are kept: &quot;Kept backgrounds...&quot; brings them back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>HD-Hintergrund von Mirelo um %2 Uhr aus dem Spiel von „%1“ entfernt; die geänderten Dateien sind gesichert: „Sicherungen…“ holt sie zurück.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Hintergrund in „%1“ gespeichert; für diesen Ordner ist kein früherer Hintergrund gesichert.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; the background it replaced is kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Hintergrund in „%1“ gespeichert; der ersetzte Hintergrund ist gesichert: &apos;mirelo-export --restore &quot;%1&quot;&apos; holt ihn zurück.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Gesicherten Hintergrund in „%1“ zurückgeholt; für diesen Ordner ist kein früherer Hintergrund gesichert.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; the one it replaced is kept too: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Gesicherten Hintergrund in „%1“ zurückgeholt; der dabei ersetzte ist ebenfalls gesichert: &apos;mirelo-export --restore &quot;%1&quot;&apos; holt ihn zurück.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>HD-Hintergrund von Mirelo aus dem Spiel von „%1“ entfernt; für diesen Ordner ist kein früherer Hintergrund gesichert.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; the files it changed are kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings them back.</source>
        <translation>HD-Hintergrund von Mirelo aus dem Spiel von „%1“ entfernt; die geänderten Dateien sind gesichert: &apos;mirelo-export --restore &quot;%1&quot;&apos; holt sie zurück.</translation>
    </message>
    <message>
        <source>Another save into &quot;%1&quot; is under way, so nothing was written. Try again once it has ended.</source>
        <translation>In „%1“ läuft bereits ein anderer Speichervorgang, daher wurde nichts geschrieben. Bitte nach dessen Ende erneut versuchen.</translation>
    </message>
    <message>
        <source>Cannot make the lock file &quot;%1&quot; that keeps two saves apart, so nothing was written.</source>
        <translation>Die Sperrdatei „%1“, die zwei Speichervorgänge auseinanderhält, kann nicht angelegt werden, daher wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write the HD background into &quot;%1&quot;: it goes only into a Counter-Strike game&apos;s cstrike/resource/background folder. Nothing was written.</source>
        <translation>Der HD-Hintergrund kann nicht in „%1“ geschrieben werden: Er gehört nur in den Ordner cstrike/resource/background eines Counter-Strike-Spiels. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game&apos;s background folder, so it has no HD background to take out. Nothing was changed.</source>
        <translation>„%1“ ist nicht der Hintergrundordner eines Counter-Strike-Spiels, daher gibt es dort keinen HD-Hintergrund zu entfernen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty.</source>
        <translation>„%1“ ist leer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 × %3 pixels, not %4 × %5.</source>
        <translation>„%1“ hat %2 × %3 Pixel statt %4 × %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture of %2 × %3 pixels.</source>
        <translation>„%1“ ist kein Bild mit %2 × %3 Pixeln.</translation>
    </message>
    <message>
        <source>Now in the game</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Jetzt im Spiel</translation>
    </message>
    <message>
        <source>The kept set &quot;%1&quot; has no readable list of its files.</source>
        <translation>Die Sicherung „%1“ hat keine lesbare Liste ihrer Dateien.</translation>
    </message>
    <message>
        <source>The kept file &quot;%1&quot; is gone.</source>
        <translation>Die gesicherte Datei „%1“ ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Cannot read the kept file &quot;%1&quot;: %2.</source>
        <translation>Die gesicherte Datei „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot keep a copy of the background in &quot;%1&quot; before replacing it: &quot;%2&quot;: %3. Nothing was replaced.</source>
        <translation>Vor dem Ersetzen kann keine Kopie des Hintergrunds in „%1“ gesichert werden: „%2“: %3. Es wurde nichts ersetzt.</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>es gibt keinen Datenordner</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the kept set cannot be put in place</source>
        <translation>die Sicherung kann nicht an ihren Platz gebracht werden</translation>
    </message>
    <message>
        <source>Nothing has been kept for &quot;%1&quot; yet, so there is nothing to put back. The folder was left as it is.</source>
        <translation>Für „%1“ wurde noch nichts gesichert, es gibt also nichts zurückzuholen. Der Ordner bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 A copy of it is kept before it is replaced, so nothing was replaced.</source>
        <extracomment>%1 is the sentence that says which file cannot be read and why</extracomment>
        <translation>%1 Vor dem Ersetzen muss eine Kopie davon gesichert werden, daher wurde nichts ersetzt.</translation>
    </message>
    <message>
        <source>The background kept on %1 cannot be put back, because it is damaged: %2 The folder &quot;%3&quot; was left as it is.</source>
        <translation>Der am %1 gesicherte Hintergrund kann nicht zurückgeholt werden, weil er beschädigt ist: %2 Der Ordner „%3“ bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>base</name>
    <message>
        <source>the system could not put the file on the disk</source>
        <translation>das System konnte die Datei nicht auf den Datenträger schreiben</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Die Datei ist nicht vorhanden</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Die Datei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Not a picture Mirelo reads</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Kein Bild, das Mirelo liest</translation>
    </message>
    <message>
        <source>A kind Mirelo cannot read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Variante, die Mirelo nicht liest</translation>
    </message>
    <message>
        <source>The file is damaged</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>The picture is too large</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Das Bild ist zu groß</translation>
    </message>
    <message>
        <source>Not enough memory to read it</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Zu wenig Speicher zum Lesen</translation>
    </message>
    <message>
        <source>This is a folder</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Das ist ein Ordner</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Die Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;the file does not exist&quot;</extracomment>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;a folder of that name is in the way&quot;</extracomment>
        <translation>„%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two items of a longer list; %2 is the next item</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;a, b and c&quot;; %1 holds every item before the last</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 lists three items, %n is how many more there are: &quot;a, b, c and 4 more&quot;</extracomment>
        <translation>
            <numerusform>%1 und %n weitere</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>FileName: %1</source>
        <translation>Dateiname: %1</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>Breite: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Höhe: %1</translation>
    </message>
    <message>
        <source>BPP: %1</source>
        <translation>Farbtiefe: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>FileSize %1</source>
        <translation>Dateigröße: %1</translation>
    </message>
    <message>
        <source>ResUnits: %1</source>
        <translation>Auflösungseinheit: %1</translation>
    </message>
    <message>
        <source>ResX: %1</source>
        <translation>Auflösung X: %1</translation>
    </message>
    <message>
        <source>ResY: %1</source>
        <translation>Auflösung Y: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>&quot;%1&quot; holds a whole background, which is the game&apos;s frame already: --frame, --screen and --focus do not apply to it and are ignored.</source>
        <translation>„%1“ enthält einen vollständigen Hintergrund, der schon spielfertig ist: --frame, --screen und --focus gelten dafür nicht und werden ignoriert.</translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3 von 12 Kacheln, %n Datei des HD-Hintergrunds, das Original, dauerhaft gesichert
</numerusform>
            <numerusform>  %1  %2  %3 von 12 Kacheln, %n Dateien des HD-Hintergrunds, das Original, dauerhaft gesichert
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3 von 12 Kacheln, %n Datei des HD-Hintergrunds
</numerusform>
            <numerusform>  %1  %2  %3 von 12 Kacheln, %n Dateien des HD-Hintergrunds
</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3 von 12 Kacheln, das Original, dauerhaft gesichert
</translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3 von 12 Kacheln
</translation>
    </message>
    <message>
        <source>the preview cannot draw text here.</source>
        <translation>Die Vorschau kann hier keinen Text zeichnen.</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>das Bild kann nicht kodiert werden</translation>
    </message>
    <message>
        <source>The preview &quot;%1&quot; cannot be written: %2.</source>
        <translation>Die Vorschau „%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Kept for %1 in %2:
</source>
        <translation>Gesichert für %1 in %2:
</translation>
    </message>
    <message>
        <source>  nothing yet
</source>
        <translation>  noch nichts
</translation>
    </message>
    <message>
        <source>The game of &quot;%1&quot; has no HD background of Mirelo&apos;s to take out; nothing was changed.
</source>
        <translation>Das Spiel von „%1“ hat keinen HD-Hintergrund von Mirelo, der entfernt werden könnte; es wurde nichts geändert.
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>A warning printed after the program&apos;s name; %1 is what is wrong</extracomment>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>A note printed after the program&apos;s name</extracomment>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>Fehler %1: %2</translation>
    </message>
    <message>
        <source>Try &apos;mirelo-export --help&apos; for more information.</source>
        <translation>„mirelo-export --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be combined with another action</source>
        <translation>&apos;%1&apos; lässt sich nicht mit einer anderen Aktion kombinieren</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--game&apos; needs a DIR</source>
        <translation>Option &apos;--game&apos; braucht einen Ordner (DIR)</translation>
    </message>
    <message>
        <source>option &apos;--preview&apos; needs a FILE</source>
        <translation>Option &apos;--preview&apos; braucht eine Datei (FILE)</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;--hd&apos;: expected WxH in whole numbers, at least 640x480, or off</source>
        <translation>ungültiger Wert &apos;%1&apos; für Option &apos;--hd&apos;: erwartet WxH in ganzen Zahlen, mindestens 640x480, oder off</translation>
    </message>
    <message>
        <source>expected stretch, fill or fit</source>
        <translation>erwartet: stretch, fill oder fit</translation>
    </message>
    <message>
        <source>expected W:H in whole numbers, from 1:4 to 4:1</source>
        <translation>erwartet: W:H in ganzen Zahlen, von 1:4 bis 4:1</translation>
    </message>
    <message>
        <source>expected a number from 1 to 8</source>
        <translation>erwartet: eine Zahl von 1 bis 8</translation>
    </message>
    <message>
        <source>expected X,Y, each from 0 to 1</source>
        <translation>erwartet: X,Y, jeweils von 0 bis 1</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;: %3</source>
        <translation>ungültiger Wert &apos;%1&apos; für Option &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;--focus&apos; needs &apos;--frame fill&apos;: only fill centres on a point</source>
        <translation>&apos;--focus&apos; braucht &apos;--frame fill&apos;: Nur fill zentriert auf einen Punkt</translation>
    </message>
    <message>
        <source>&apos;--zoom&apos; needs &apos;--frame fill&apos;: only fill zooms into the picture</source>
        <translation>&apos;--zoom&apos; braucht &apos;--frame fill&apos;: Nur fill zoomt in das Bild hinein</translation>
    </message>
    <message>
        <source>&apos;--screen %1&apos; disagrees with &apos;--hd %2&apos;, whose shape it is</source>
        <translation>&apos;--screen %1&apos; widerspricht &apos;--hd %2&apos;, welches das Seitenverhältnis bereits festlegt</translation>
    </message>
    <message>
        <source>&apos;--list-games&apos; takes no names and no other option</source>
        <translation>&apos;--list-games&apos; nimmt keine Namen und keine andere Option</translation>
    </message>
    <message numerus="yes">
        <source>expected a PICTURE and at most one FOLDER, got %n name(s)</source>
        <translation>
            <numerusform>erwartet: ein PICTURE und höchstens ein FOLDER, erhalten: %n Name</numerusform>
            <numerusform>erwartet: ein PICTURE und höchstens ein FOLDER, erhalten: %n Namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;--hd off&apos; takes at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>&apos;--hd off&apos; nimmt höchstens einen FOLDER, erhalten: %n Name</numerusform>
            <numerusform>&apos;--hd off&apos; nimmt höchstens einen FOLDER, erhalten: %n Namen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>erwartet: höchstens ein FOLDER, erhalten: %n Name</numerusform>
            <numerusform>erwartet: höchstens ein FOLDER, erhalten: %n Namen</numerusform>
        </translation>
    </message>
    <message>
        <source>name either a FOLDER or the game with &apos;--game&apos;, not both</source>
        <translation>entweder einen FOLDER oder das Spiel mit &apos;--game&apos; angeben, nicht beides</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game folder: name the cstrike folder that holds liblist.gam, or the Half-Life folder above it.</source>
        <translation>„%1“ ist kein Counter-Strike-Spielordner: Anzugeben ist der cstrike-Ordner mit liblist.gam oder der Half-Life-Ordner darüber.</translation>
    </message>
    <message>
        <source>%1
Name the FOLDER, or the game folder with --game DIR.</source>
        <extracomment>%1 says that no game was found and where it was looked for</extracomment>
        <translation>%1
Bitte FOLDER angeben oder den Spielordner mit --game DIR.</translation>
    </message>
    <message>
        <source>&apos;--hd&apos; needs a game, and &quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it. Nothing was written.</source>
        <translation>&apos;--hd&apos; braucht ein Spiel, aber „%1“ liegt in keiner Counter-Strike-Installation: Weder darin noch darüber gibt es einen cstrike-Ordner mit liblist.gam. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>no Counter-Strike installation found. Steam was looked for in:
  %1</source>
        <translation>keine Counter-Strike-Installation gefunden. Nach Steam wurde gesucht in:
  %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it.</source>
        <translation>„%1“ liegt in keiner Counter-Strike-Installation: Weder darin noch darüber gibt es einen cstrike-Ordner mit liblist.gam.</translation>
    </message>
    <message>
        <source>Framed for a %1 screen: the game in &quot;%2&quot; runs at %3 × %4 (%5, &quot;%6&quot;). --screen W:H frames for another.</source>
        <extracomment>%1 a screen shape (&quot;16:10&quot;), %2 a folder, %3 × %4 the resolution, %5 where it was read (&quot;the game&apos;s settings&quot;, &quot;the launch options&quot;), %6 the file</extracomment>
        <translation>Für einen %1-Monitor angepasst: Das Spiel in „%2“ läuft mit %3 × %4 (%5, „%6“). Mit --screen W:H lässt sich für einen anderen anpassen.</translation>
    </message>
    <message>
        <source>Framed for a 4:3 screen: the resolution the game in &quot;%1&quot; runs at is not known. --screen W:H names the player&apos;s.</source>
        <translation>Für einen 4:3-Monitor angepasst: Die Auflösung, mit der das Spiel in „%1“ läuft, ist nicht bekannt. Mit --screen W:H lässt sich das Seitenverhältnis des Monitors des Spielers angeben.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Counter-Strike installations; this works on the first, &quot;%1&quot; (%2). Name another with --game DIR (--list-games lists them).</source>
        <translation>
            <numerusform>%n Counter-Strike-Installation gefunden; verwendet wird die erste, „%1“ (%2). Eine andere mit --game DIR angeben (--list-games listet sie auf).</numerusform>
            <numerusform>%n Counter-Strike-Installationen gefunden; verwendet wird die erste, „%1“ (%2). Eine andere mit --game DIR angeben (--list-games listet sie auf).</numerusform>
        </translation>
    </message>
    <message>
        <source>Xash3D FWGS was looked for in:
  %1</source>
        <translation>Nach Xash3D FWGS wurde gesucht in:
  %1</translation>
    </message>
    <message>
        <source>Wine prefixes looked in:
  %1</source>
        <translation>Durchsuchte Wine-Präfixe:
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
        <translation>Aufruf: mirelo-export [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
        mirelo-export [FRAMING] [--game DIR] [--quiet] [--] FOLDER_WITH_TILES [FOLDER]
        mirelo-export --hd WxH [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
        mirelo-export --hd off [--game DIR] [--quiet] [FOLDER]
        mirelo-export --check | --restore | --restore-original | --backups [--game DIR] [FOLDER]
        mirelo-export --preview FILE.png [--hd WxH] [FRAMING] [--game DIR] [--] PICTURE [FOLDER]
        mirelo-export --list-games
Schreibt die zwölf Kacheln des Counter-Strike-Menühintergrunds (800_&lt;row&gt;_&lt;column&gt;_loading.tga),
erzeugt aus PICTURE, nach FOLDER – alles oder nichts. Ein Bild, das nicht 800 x 600 Pixel groß
ist, wird zuerst an diese Größe angepasst (gestreckt, sofern --frame nichts anderes angibt);
ein Ordner mit den zwölf Kacheln wird als das eine Bild gelesen, das sie zusammen ergeben.
Dateien dieser Namen werden ersetzt; keine andere Datei in FOLDER wird angerührt, und die
Dateien, die ein Speichern ersetzt, werden zuerst im Datenordner von Mirelo gesichert. Ohne
FOLDER kommen die Kacheln nach cstrike/resource/background der ersten gefundenen
Counter-Strike-Installation (der von Steam, dann der von Xash3D FWGS, dann der unter Wine; der
Ordner wird angelegt, falls er fehlt). Speichern und Zurückholen geben eine Zeile mit dem Ordner
auf der Standardausgabe aus (außer mit --quiet). Danach wird auf der Standardfehlerausgabe in
Zeilen, die mit &apos;mirelo-export: Warnung:&apos; beginnen, gemeldet, was das Spiel daran hindern würde,
die Kacheln zu zeigen, ebenso Schäden, mit denen das Bild geladen wurde. Ein Ordner mit Kacheln
ist schon spielfertig: FRAMING gilt dafür nicht.

FRAMING: Das Spiel streckt seine Bildfläche von 800 x 600 über den ganzen Monitor; die Bildfläche
wird für das Seitenverhältnis des Monitors des Spielers erstellt, damit das Bild dort seine
Proportionen behält:
  --frame stretch     das ganze Bild, ohne Erhalt der Proportionen (Standard)
  --frame fill        der größte Teil des Bildes im Seitenverhältnis des Monitors
  --frame fit         das ganze Bild, mit schwarzen Balken bis zum Seitenverhältnis des Monitors
  --screen W:H        das Seitenverhältnis des Monitors, von 1:4 bis 4:1 (Standard: das
                      Seitenverhältnis der Auflösung, mit der das Spiel läuft, wenn seine
                      Dateien sie angeben; sonst 4:3)
  --focus X,Y         der Punkt, auf den fill zentriert, als Anteile von Breite und Höhe des
                      Bildes, 0,0 oben links (Standard 0.5,0.5); nur mit --frame fill
  --zoom Z            wie weit fill in das Bild hineinzoomt, von 1 (sein größter Teil im
                      Seitenverhältnis des Monitors) bis 8 (ein 8-mal schmalerer und niedrigerer
                      Teil), um den Punkt von --focus; Dezimalzahlen erlaubt; nur mit --frame fill

HD: Das Spiel zeichnet einen scharfen, hochauflösenden Hintergrund, wenn die liblist.gam von
cstrike hd_background &quot;1&quot; enthält:
  --hd WxH            zusätzlich den HD-Hintergrund von Mirelo für einen Monitor mit W x H
                      schreiben (das Seitenverhältnis ist dann W:H; mindestens 640x480; über
                      3840x1600 die größte Auflösung dieses Seitenverhältnisses darin): seine
                      Kacheln mirelo_hd_&lt;row&gt;_&lt;column&gt;.tga neben den zwölf,
                      cstrike/resource/HD_BackgroundLayout.txt und
                      HD_BackgroundLoadingLayout.txt sowie den Schalter in liblist.gam, in
                      einem Speichervorgang, zuvor gesichert wie bei jedem Speichern. Braucht
                      ein Spiel: das gefundene, --game oder einen FOLDER darin; die Dateien
                      kommen in dieses Spiel. Solange der HD-Hintergrund von Mirelo aktiv ist,
                      schreibt jedes Speichern auch ihn.
  --hd off            den HD-Hintergrund von Mirelo und die Schalterzeile wieder entfernen,
                      zuvor gesichert (eine Zeile auf der Standardausgabe meldet es, wie nach
                      einem Speichern)

  --game DIR          das Spiel, in das geschrieben (oder mit dem gearbeitet) wird: ein
                      cstrike-Ordner mit liblist.gam oder der Half-Life-Ordner (oder der von
                      Xash3D FWGS) darüber, ob von Steam, Xash3D FWGS, Wine oder eine eigene
                      Kopie
  --list-games        jede gefundene Installation ausgeben, eine je Zeile: ihren cstrike-Ordner,
                      ihre Art und die Auflösung, mit der sie läuft (WxH oder unknown), durch
                      Tabulatoren getrennt
  --check             nichts schreiben; FOLDER (oder den Hintergrundordner des Spiels) prüfen
  --restore           die Dateien zurückholen, die das letzte Speichern in FOLDER ersetzt hat
  --restore-original  die ersten jemals für FOLDER gesicherten Dateien zurückholen
  --backups           die Sicherungen für FOLDER auflisten, die neueste zuerst
  --quiet             nach Speichern oder Zurückholen nichts auf der Standardausgabe ausgeben,
                      auch nicht den Hinweis, für welchen Monitor angepasst wurde
  --preview FILE.png  keine Kacheln schreiben; stattdessen den Monitor des Spielers (im
                      Seitenverhältnis von --screen, 1920 Pixel breit; mit --hd WxH: W x H
                      Pixel mit dem HD-Hintergrund), wie ein Speichern ihn ergäbe, mit dem
                      Hauptmenü des Spiels über dem Bild als PNG-Bild schreiben: das Menü des
                      Spiels, in dem FOLDER liegt, sonst das von --game DIR, sonst das des
                      gefundenen Spiels, sonst das Standardmenü
  --help              diesen Text anzeigen und beenden
  --version           die Version anzeigen und beenden
  --                  jedes folgende Argument als Namen behandeln, auch wenn es mit einem
                      Bindestrich beginnt
Optionen mit Wert erhalten ihn als nächstes Argument oder nach &apos;=&apos; (--frame=fill).

Exit-Status: 0 geschrieben (oder geprüft oder aufgelistet), 1 Fehler bei Bild oder Ordner, kein
Spiel gefunden, das Spiel kann den verlangten HD-Hintergrund nicht zeichnen oder nichts zum
Zurückholen gesichert, 2 falsche Verwendung. Warnungen ändern ihn nicht.
</translation>
    </message>
</context>
<context>
    <name>framing</name>
    <message>
        <source>This picture is %1 and the screen %2: Stretch widens it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Bild %1, Monitor %2: Strecken macht es breiter; Ausfüllen und Einpassen nicht</translation>
    </message>
    <message>
        <source>This picture is %1 and the screen %2: Stretch narrows it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Bild %1, Monitor %2: Strecken macht es schmaler; Ausfüllen und Einpassen nicht</translation>
    </message>
</context>
<context>
    <name>frmKeptBackgrounds</name>
    <message>
        <source>Nothing has been kept for this folder yet. Every save keeps the background it replaces, and it is listed here.</source>
        <translation>Für diesen Ordner wurde noch nichts gesichert. Jedes Speichern sichert den Hintergrund, den es ersetzt, und er erscheint dann hier.</translation>
    </message>
</context>
<context>
    <name>frmSaveImage</name>
    <message>
        <source>Select a dir to output your background file to. For the background to be displayed it must be saved to (or copied to) the CS sub dir resource\background. eg c:\Program Files\steam\steamApp\&lt;your_email&gt;\counter-strike \cstrike\resource\background  NOTE: The current background file WILL be overwritten without wanring.</source>
        <extracomment>The save dialog&apos;s instructions, shown in a box of about 30 characters by 10 lines</extracomment>
        <translation>Ordner für die Hintergrunddatei auswählen. Damit der Hintergrund angezeigt wird, muss er im CS-Unterordner resource\background gespeichert (oder dorthin kopiert) werden, z.&#xa0;B. c:\Program Files\steam\steamApp\&lt;your_email&gt;\counter-strike \cstrike\resource\background  HINWEIS: Die aktuelle Hintergrunddatei wird OHNE Warnung überschrieben.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>Im Hauptmenü erscheint der neue Hintergrund möglicherweise nicht genau wie angepasst: Sein Layout „%1“ mischt Zeichenmodi – manche Kacheln „scaled“, andere nicht –, und Mirelo passt das Bild nach dem Modus der meisten an (über den Monitor gestreckt).</translation>
    </message>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>Im Hauptmenü erscheint der neue Hintergrund möglicherweise nicht genau wie angepasst: Sein Layout „%1“ mischt Zeichenmodi – manche Kacheln „scaled“, andere nicht –, und Mirelo passt das Bild nach dem Modus der meisten an (den Monitor ausfüllend).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>Auf dem Ladebildschirm erscheint der neue Hintergrund möglicherweise nicht genau wie angepasst: Sein Layout „%1“ mischt Zeichenmodi – manche Kacheln „scaled“, andere nicht –, und Mirelo passt das Bild nach dem Modus der meisten an (über den Monitor gestreckt).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>Auf dem Ladebildschirm erscheint der neue Hintergrund möglicherweise nicht genau wie angepasst: Sein Layout „%1“ mischt Zeichenmodi – manche Kacheln „scaled“, andere nicht –, und Mirelo passt das Bild nach dem Modus der meisten an (den Monitor ausfüllend).</translation>
    </message>
    <message>
        <source>The game has no layout for it: neither &quot;%1&quot; nor &quot;%2&quot; exists.</source>
        <translation>Das Spiel hat dafür kein Layout: Weder „%1“ noch „%2“ existiert.</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>Sein Layout „%1“ kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; does not draw the saved tiles at their places: %2.</source>
        <translation>Sein Layout „%1“ zeichnet die gespeicherten Kacheln nicht an ihren Plätzen: %2.</translation>
    </message>
    <message>
        <source>%1 Mirelo never changes the files in valve; a standard layout saved as &quot;%2&quot; would be read in its place.</source>
        <extracomment>%1 says what the layout file does wrong; %2 is the path a standard layout would take</extracomment>
        <translation>%1 Mirelo ändert die Dateien in valve nie; ein als „%2“ gespeichertes Standard-Layout würde stattdessen gelesen.</translation>
    </message>
    <message>
        <source>The main menu will not show the new background; the loading screen will. %1</source>
        <translation>Im Hauptmenü erscheint der neue Hintergrund nicht, auf dem Ladebildschirm schon. %1</translation>
    </message>
    <message>
        <source>The main menu will not show the new background. %1</source>
        <translation>Im Hauptmenü erscheint der neue Hintergrund nicht. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background; the loading screen will. %1</source>
        <translation>Im Hauptmenü erscheint der neue Hintergrund möglicherweise nicht, auf dem Ladebildschirm schon. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background. %1</source>
        <translation>Im Hauptmenü erscheint der neue Hintergrund möglicherweise nicht. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background; the main menu will. %1</source>
        <translation>Auf dem Ladebildschirm erscheint der neue Hintergrund nicht, im Hauptmenü schon. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background. %1</source>
        <translation>Auf dem Ladebildschirm erscheint der neue Hintergrund nicht. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background; the main menu will. %1</source>
        <translation>Auf dem Ladebildschirm erscheint der neue Hintergrund möglicherweise nicht, im Hauptmenü schon. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background. %1</source>
        <translation>Auf dem Ladebildschirm erscheint der neue Hintergrund möglicherweise nicht. %1</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show a tile from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds a tile of the same name (%2).</source>
        <extracomment>%1 is a folder of the game, %2 the tile&apos;s file name</extracomment>
        <translation>Hauptmenü und Ladebildschirm zeigen eine Kachel aus „%1“ statt der neuen: Das Spiel sucht in diesem Ordner vor cstrike, und er enthält eine Kachel gleichen Namens (%2).</translation>
    </message>
    <message numerus="yes">
        <source>The main menu and the loading screen will show %n tiles from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds %n tiles of the same names (%2).</source>
        <extracomment>%1 is a folder of the game, %2 lists the tiles&apos; file names</extracomment>
        <translation>
            <numerusform>Hauptmenü und Ladebildschirm zeigen %n Kachel aus „%1“ statt der neuen: Das Spiel sucht in diesem Ordner vor cstrike, und er enthält %n Kachel gleichen Namens (%2).</numerusform>
            <numerusform>Hauptmenü und Ladebildschirm zeigen %n Kacheln aus „%1“ statt der neuen: Das Spiel sucht in diesem Ordner vor cstrike, und er enthält %n Kacheln mit denselben Namen (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The game will not show the new background: it was saved into &quot;%1&quot;, but this game reads its menu background from &quot;%2&quot;.</source>
        <translation>Das Spiel zeigt den neuen Hintergrund nicht: Er wurde in „%1“ gespeichert, aber dieses Spiel liest seinen Menühintergrund aus „%2“.</translation>
    </message>
    <message>
        <source>%1 Whether the game uses its HD layouts is not known.</source>
        <extracomment>%1 says why liblist.gam cannot be read</extracomment>
        <translation>%1 Ob das Spiel seine HD-Layouts verwendet, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show Half-Life&apos;s own picture from &quot;%1&quot;, not the new background: cstrike&apos;s liblist.gam turns the high-resolution background on (hd_background &quot;1&quot;), and cstrike has no high-resolution layout of its own.</source>
        <translation>Hauptmenü und Ladebildschirm zeigen das eigene Bild von Half-Life aus „%1“, nicht den neuen Hintergrund: Die liblist.gam von cstrike schaltet den hochauflösenden Hintergrund ein (hd_background &quot;1&quot;), und cstrike hat kein eigenes hochauflösendes Layout.</translation>
    </message>
    <message>
        <source>%1 The HD background needs it changed, so nothing was written.</source>
        <extracomment>%1 says why liblist.gam cannot be read or changed</extracomment>
        <translation>%1 Für den HD-Hintergrund müsste diese Datei geändert werden, daher wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The game draws HD backgrounds of at most %1 × %2 pixels, so the HD background is made at %3 × %4 for the %5 × %6 screen; the game scales it up.</source>
        <translation>Das Spiel zeichnet HD-Hintergründe mit höchstens %1 × %2 Pixeln, daher wird der HD-Hintergrund für den Monitor mit %5 × %6 in %3 × %4 erstellt; das Spiel skaliert ihn hoch.</translation>
    </message>
    <message>
        <source>a copy outside Steam</source>
        <translation>eine Kopie außerhalb von Steam</translation>
    </message>
    <message>
        <source>Wine (prefix %1)</source>
        <translation>Wine (Präfix %1)</translation>
    </message>
    <message>
        <source>an older Half-Life engine</source>
        <translation>eine ältere Half-Life-Engine</translation>
    </message>
    <message>
        <source>Half-Life&apos;s engine</source>
        <translation>die Engine von Half-Life</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no &quot;libraryfolders&quot; block.</source>
        <translation>„%1“ übersprungen: Die Datei enthält keinen Block „libraryfolders“.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: a file of that name is in the way.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden: Eine gleichnamige Datei ist im Weg.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>it is laid out for %1, not 800 × 600</source>
        <translation>es ist für %1 ausgelegt statt für 800 × 600</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <extracomment>A file the layout draws: %1 is its path in the game, %2 and %3 where its top left corner is</extracomment>
        <translation>%1 bei %2 %3</translation>
    </message>
    <message>
        <source>%1 a second time</source>
        <extracomment>%1 is a tile&apos;s path in the game, drawn twice by the layout</extracomment>
        <translation>%1 ein zweites Mal</translation>
    </message>
    <message>
        <source>it draws no tiles at all</source>
        <translation>es zeichnet überhaupt keine Kacheln</translation>
    </message>
    <message>
        <source>it draws %1 instead</source>
        <translation>es zeichnet stattdessen %1</translation>
    </message>
    <message>
        <source>it leaves out %1</source>
        <translation>es lässt %1 aus</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two things wrong with a layout file, each a clause such as &quot;it draws no tiles at all&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>every backup name is taken</source>
        <translation>alle Namen für Sicherungskopien sind vergeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A file&apos;s path in quotes, as the language quotes a path in a sentence</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old file as %2. Replace it?</source>
        <extracomment>%1 is a layout file&apos;s path, %2 the name its old content is kept under</extracomment>
        <translation>Mirelo kann %1 durch das Standard-Layout ersetzen, das die zwölf Kacheln an ihren Plätzen zeichnet, und die alte Datei als %2 sichern. Datei ersetzen?</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old files as %2. Replace them?</source>
        <extracomment>%1 lists layout files, %2 the names their old contents are kept under, in the same order</extracomment>
        <translation>Mirelo kann %1 durch das Standard-Layout ersetzen, das die zwölf Kacheln an ihren Plätzen zeichnet, und die alten Dateien als %2 sichern. Dateien ersetzen?</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>Von „%1“ kann keine Kopie gesichert werden: %2. Die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>„%1“ kann nicht ersetzt werden: %2. Die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>the launch options</source>
        <extracomment>Where the game&apos;s resolution was read</extracomment>
        <translation>Startoptionen</translation>
    </message>
    <message>
        <source>the game&apos;s settings</source>
        <translation>Spieleinstellungen</translation>
    </message>
    <message>
        <source>the launch options and the game&apos;s settings</source>
        <translation>Startoptionen und Spieleinstellungen</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2.</source>
        <translation>„%1“ übersprungen: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>die Datei ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>line %1 holds binary data, not text</source>
        <translation>Zeile %1 enthält Binärdaten statt Text</translation>
    </message>
    <message>
        <source>it ends inside a quoted string that starts on line %1</source>
        <translation>die Datei endet innerhalb einer Zeichenkette in Anführungszeichen, die in Zeile %1 beginnt</translation>
    </message>
    <message>
        <source>it ends before the block &quot;%1&quot; opened on line %2 is closed</source>
        <translation>die Datei endet, bevor der in Zeile %2 geöffnete Block „%1“ geschlossen ist</translation>
    </message>
    <message>
        <source>line %1 has a &quot;}&quot; that closes no block</source>
        <translation>Zeile %1 enthält ein &quot;}&quot;, das keinen Block schließt</translation>
    </message>
    <message>
        <source>line %1 opens a block that has no name</source>
        <translation>Zeile %1 öffnet einen Block ohne Namen</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; on line %2 has no value</source>
        <translation>der Schlüssel „%1“ in Zeile %2 hat keinen Wert</translation>
    </message>
    <message>
        <source>it ends in the middle of a UTF-16 character</source>
        <translation>die Datei endet mitten in einem UTF-16-Zeichen</translation>
    </message>
    <message>
        <source>it is not UTF-16 text</source>
        <translation>die Datei ist kein UTF-16-Text</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n seconds: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>Die Suche nach dem Spiel in „%1“ wurde nach %n Sekunde abgebrochen: Der Ordner enthält mehr, als Mirelo durchsucht. Eine dortige Kopie des Spiels lässt sich direkt angeben.</numerusform>
            <numerusform>Die Suche nach dem Spiel in „%1“ wurde nach %n Sekunden abgebrochen: Der Ordner enthält mehr, als Mirelo durchsucht. Eine dortige Kopie des Spiels lässt sich direkt angeben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n folders: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>Die Suche nach dem Spiel in „%1“ wurde nach %n Ordner abgebrochen: Der Ordner enthält mehr, als Mirelo durchsucht. Eine dortige Kopie des Spiels lässt sich direkt angeben.</numerusform>
            <numerusform>Die Suche nach dem Spiel in „%1“ wurde nach %n Ordnern abgebrochen: Der Ordner enthält mehr, als Mirelo durchsucht. Eine dortige Kopie des Spiels lässt sich direkt angeben.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a registry file (it does not start with &quot;WINE REGISTRY Version 2&quot;, &quot;REGEDIT4&quot; or &quot;Windows Registry Editor Version 5.00&quot;)</source>
        <translation>die Datei ist keine Registrierungsdatei (sie beginnt nicht mit „WINE REGISTRY Version 2“, „REGEDIT4“ oder „Windows Registry Editor Version 5.00“)</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>die Datei enthält Binärdaten statt Text</translation>
    </message>
    <message>
        <source>Cannot write an HD background into the game in &quot;%1&quot;: its engine draws none (Half-Life&apos;s own HD layout, valve/resource/HD_BackgroundLayout.txt, is missing, as in the builds from before 2023). Nothing was written.</source>
        <translation>In das Spiel in „%1“ kann kein HD-Hintergrund geschrieben werden: Seine Engine zeichnet keinen (das eigene HD-Layout von Half-Life, valve/resource/HD_BackgroundLayout.txt, fehlt, wie in den Builds von vor 2023). Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Checked the game in &quot;%1&quot; (%2) as %3 draws its menu.</source>
        <extracomment>%1 is a folder, %2 how the game was installed (&quot;Steam&quot;, &quot;Wine (prefix ...)&quot;), %3 an engine&apos;s name (&quot;Xash3D FWGS&quot;, &quot;Half-Life&apos;s engine&quot;, &quot;an older Half-Life engine&quot;)</extracomment>
        <translation>Das Spiel in „%1“ (%2) wurde so geprüft, wie %3 sein Menü zeichnet.</translation>
    </message>
</context>
<context>
    <name>gamemenu</name>
    <message>
        <source>Passed over a damaged entry of &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file, %2 what is damaged and on which line</extracomment>
        <translation>Beschädigten Eintrag in „%1“ übersprungen: %2.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no Tokens block.</source>
        <translation>„%1“ übersprungen: Die Datei enthält keinen Tokens-Block.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no entry of the main menu.</source>
        <translation>„%1“ übersprungen: Die Datei enthält keinen Eintrag des Hauptmenüs.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 menu entries; the rest are left out.</source>
        <translation>„%1“ enthält mehr als %2 Menüeinträge; der Rest wird weggelassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the MenuLarge font no height from 1 to %2 pixels; that size is left out.</source>
        <translation>„%1“ gibt der Schrift MenuLarge keine Höhe von 1 bis %2 Pixeln; diese Größe wird weggelassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no number of pixels from %4 to %5; the stock %6 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 to %5 the range it must lie in, %6 the stock value drawn instead</extracomment>
        <translation>„%1“ setzt %2 auf „%3“, erwartet wird aber eine Pixelzahl von %4 bis %5; gezeichnet wird der Standardwert %6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no colour; the stock %4 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 the stock colour drawn instead</extracomment>
        <translation>„%1“ setzt %2 auf „%3“, das ist aber keine Farbe; gezeichnet wird die Standardfarbe %4.</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The game&apos;s own main menu entries, as the game words them in this language</extracomment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Find Servers</source>
        <translation>Server suchen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>gameview</name>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its main menu.</source>
        <extracomment>%1 is a layout file&apos;s name</extracomment>
        <translation>Das Spiel hat kein Layout „%1“ für sein Hauptmenü.</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its loading screen.</source>
        <translation>Das Spiel hat kein Layout „%1“ für seinen Ladebildschirm.</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; cannot be read (%2).</source>
        <extracomment>%1 is a layout file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>Das Hauptmenü-Layout „%1“ kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>Das Ladebildschirm-Layout „%1“ kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; gives no usable resolution.</source>
        <extracomment>%1 is a layout file&apos;s path</extracomment>
        <translation>Das Hauptmenü-Layout „%1“ gibt keine brauchbare Auflösung an.</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; gives no usable resolution.</source>
        <translation>Das Ladebildschirm-Layout „%1“ gibt keine brauchbare Auflösung an.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>„%1“ fehlt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 KiB, which no liblist.gam is; it was not read.</source>
        <translation>„%1“ ist größer als %2 KiB – so groß ist keine liblist.gam; die Datei wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read whole.</source>
        <translation>„%1“ kann nicht vollständig gelesen werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds binary data, not the text a liblist.gam is; it was left as it is.</source>
        <translation>„%1“ enthält Binärdaten statt des Texts einer liblist.gam; die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it gives no usable resolution, or more than one.</source>
        <translation>Mirelo kann dieses Layout nicht füllen: Es gibt keine brauchbare Auflösung an oder mehr als eine.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it is laid out for %1 × %2, and Mirelo fills layouts of at most %3 pixels a side.</source>
        <extracomment>%1 × %2 is the layout&apos;s resolution, %3 the largest side Mirelo fills</extracomment>
        <translation>Mirelo füllt dieses Layout nicht: Es ist für %1 × %2 angelegt, und Mirelo füllt Layouts mit höchstens %3 Pixeln je Seite.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it draws %1 tiles, and Mirelo fills at most %2.</source>
        <translation>Mirelo füllt dieses Layout nicht: Es zeichnet %1 Kacheln, und Mirelo füllt höchstens %2.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it names &quot;%1&quot;, which lies outside the game&apos;s folder, and Mirelo writes nothing there.</source>
        <translation>Mirelo füllt dieses Layout nicht: Es nennt „%1“, das außerhalb des Spielordners liegt, und dort schreibt Mirelo nichts.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws no tiles.</source>
        <translation>Mirelo kann dieses Layout nicht füllen: Es zeichnet keine Kacheln.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at %2 %3, outside its %4 × %5.</source>
        <extracomment>%1 is a file name, %2 %3 the place it is drawn at, %4 × %5 the layout&apos;s size</extracomment>
        <translation>Mirelo kann dieses Layout nicht füllen: Es zeichnet „%1“ bei %2 %3, außerhalb seiner %4 × %5.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws two tiles at %1 %2.</source>
        <translation>Mirelo kann dieses Layout nicht füllen: Es zeichnet zwei Kacheln bei %1 %2.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: no tile covers its place at %1 %2.</source>
        <translation>Mirelo kann dieses Layout nicht füllen: Keine Kachel deckt seine Stelle bei %1 %2 ab.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; lies in valve, which Mirelo never changes.</source>
        <translation>Mirelo füllt dieses Layout nicht: Seine Kachel „%1“ liegt in valve, und Mirelo ändert die Dateien in valve nie.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: its tile &quot;%1&quot; is in neither cstrike nor valve.</source>
        <translation>Mirelo kann dieses Layout nicht füllen: Seine Kachel „%1“ liegt weder in cstrike noch in valve.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; is no TGA file.</source>
        <translation>Mirelo füllt dieses Layout nicht: Seine Kachel „%1“ ist keine TGA-Datei.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at two places.</source>
        <translation>Mirelo kann dieses Layout nicht füllen: Es zeichnet „%1“ an zwei Stellen.</translation>
    </message>
</context>
<context>
    <name>imaging</name>
    <message>
        <source>the imaging library gave no reason</source>
        <translation>die Bildbibliothek nannte keinen Grund</translation>
    </message>
    <message>
        <source>the file is damaged: its picture data is broken</source>
        <translation>die Datei ist beschädigt: Die Bilddaten sind fehlerhaft</translation>
    </message>
    <message>
        <source>the file is damaged: it ends before the picture does</source>
        <translation>die Datei ist beschädigt und endet vor dem Ende des Bildes</translation>
    </message>
    <message>
        <source>the file is damaged: its structure is broken</source>
        <translation>die Datei ist beschädigt: Die Dateistruktur ist fehlerhaft</translation>
    </message>
    <message>
        <source>the picture is stored in a way that Mirelo cannot read</source>
        <translation>das Bild ist auf eine Weise gespeichert, die Mirelo nicht lesen kann</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo can read</source>
        <translation>das Bild ist größer, als Mirelo lesen kann</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (%3).</source>
        <translation>„%1“ kann nicht gelesen werden: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it needs more memory than the %2 MiB that Mirelo uses for pictures.</source>
        <translation>„%1“ kann nicht gelesen werden: Dafür wäre mehr Speicher nötig als die %2 MiB, die Mirelo für Bilder verwendet.</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>it is not a picture of a type that Mirelo reads</source>
        <translation>das ist kein Bild in einem Format, das Mirelo liest</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture&apos;s header is damaged (its checksum does not match).</source>
        <translation>„%1“ kann nicht gelesen werden: Der Header des Bildes ist beschädigt (die Prüfsumme stimmt nicht).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it ends before the picture does.</source>
        <translation>„%1“ kann nicht gelesen werden: Die Datei ist beschädigt und endet vor dem Ende des Bildes.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged in part, so some of it may show shifted, repeated or grey blocks (%2).</source>
        <translation>Das Bild „%1“ ist teilweise beschädigt, daher können Teile davon verschoben, wiederholt oder als graue Blöcke erscheinen (%2).</translation>
    </message>
    <message>
        <source>the HEIF data is damaged</source>
        <translation>die HEIF-Daten sind beschädigt</translation>
    </message>
    <message>
        <source>it uses a HEIF variant that Mirelo does not read</source>
        <translation>die Datei verwendet eine HEIF-Variante, die Mirelo nicht liest</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo accepts</source>
        <translation>das Bild ist größer, als Mirelo zulässt</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>zu wenig Speicher</translation>
    </message>
    <message>
        <source>its pictures are coded in a way that Mirelo does not read</source>
        <translation>die Bilder der Datei sind so kodiert, dass Mirelo sie nicht lesen kann</translation>
    </message>
    <message>
        <source>it is an image sequence without a still picture, which Mirelo does not read</source>
        <translation>die Datei ist eine Bildsequenz ohne Standbild, und solche liest Mirelo nicht</translation>
    </message>
    <message>
        <source>the file gives the picture no size</source>
        <translation>die Datei gibt keine Bildgröße an</translation>
    </message>
    <message>
        <source>the HEIF file holds no picture</source>
        <translation>die HEIF-Datei enthält kein Bild</translation>
    </message>
    <message>
        <source>the JPEG XL data is damaged</source>
        <translation>die JPEG-XL-Daten sind beschädigt</translation>
    </message>
    <message>
        <source>decoding it needs more than the %1 MiB that Mirelo allows</source>
        <translation>das Dekodieren braucht mehr als die %1 MiB, die Mirelo erlaubt</translation>
    </message>
    <message>
        <source>it is a JPEG XL picture of CMYK inks, which Mirelo does not read</source>
        <translation>das ist ein JPEG-XL-Bild in CMYK-Druckfarben, und solche liest Mirelo nicht</translation>
    </message>
    <message>
        <source>the picture data is cut short</source>
        <translation>die Bilddaten sind abgeschnitten</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>die Datei enthält kein Bild</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it holds no picture.</source>
        <translation>„%1“ kann nicht gelesen werden: Die Datei ist beschädigt und enthält kein Bild.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: out of memory.</source>
        <translation>„%1“ kann nicht gelesen werden: zu wenig Speicher.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture is %2 × %3 pixels, more than the %4 megapixels (at most %5 pixels a side) that Mirelo accepts.</source>
        <translation>„%1“ kann nicht gelesen werden: Das Bild hat %2 × %3 Pixel, mehr als die %4 Megapixel (höchstens %5 Pixel je Seite), die Mirelo zulässt.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it gives the picture no size.</source>
        <translation>„%1“ kann nicht gelesen werden: Die Datei ist beschädigt und gibt keine Bildgröße an.</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than the %3 megapixels (at most %4 pixels a side) that Mirelo accepts</source>
        <translation>das Bild hat %1 × %2 Pixel, mehr als die %3 Megapixel (höchstens %4 Pixel je Seite), die Mirelo zulässt</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a picture of a type that Mirelo reads.</source>
        <translation>„%1“ kann nicht gelesen werden: Das ist kein Bild in einem Format, das Mirelo liest.</translation>
    </message>
    <message>
        <source>the WebP data is damaged or cut short</source>
        <translation>die WebP-Daten sind beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is empty.</source>
        <translation>„%1“ kann nicht gelesen werden: Die Datei ist leer.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is larger than the %2 MiB that Mirelo reads.</source>
        <extracomment>%1 names the picture, %2 is a number of mebibytes</extracomment>
        <translation>„%1“ kann nicht gelesen werden: Die Datei ist größer als die %2 MiB, die Mirelo liest.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: there is no room to hold it (%2).</source>
        <extracomment>%1 names the picture, %2 is the system&apos;s reason</extracomment>
        <translation>„%1“ kann nicht gelesen werden: Es gibt keinen Platz, um sie zwischenzuspeichern (%2).</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>es wurde keine Datei angegeben</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>das ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>das ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is larger than the %1 MiB that Mirelo reads</source>
        <translation>die Datei ist größer als die %1 MiB, die Mirelo liest</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>The work was cancelled.</source>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Cannot resize: no picture has been loaded.</source>
        <translation>Skalieren nicht möglich: Es wurde kein Bild geladen.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 × %2 pixels.</source>
        <translation>Skalieren auf %1 × %2 Pixel nicht möglich.</translation>
    </message>
    <message>
        <source>Cannot resize the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Das Bild kann nicht skaliert werden: %1.</translation>
    </message>
    <message>
        <source>Cannot shrink: no picture has been loaded.</source>
        <translation>Verkleinern nicht möglich: Es wurde kein Bild geladen.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture of %1 × %2 pixels to %3 × %4.</source>
        <translation>Das Bild mit %1 × %2 Pixeln kann nicht auf %3 × %4 verkleinert werden.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Das Bild kann nicht verkleinert werden: %1.</translation>
    </message>
    <message>
        <source>Cannot copy an area: no picture has been loaded.</source>
        <translation>Kopieren eines Bereichs nicht möglich: Es wurde kein Bild geladen.</translation>
    </message>
    <message>
        <source>Cannot copy the area from (%1, %2) to (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>Der Bereich von (%1, %2) bis (%3, %4) kann nicht kopiert werden: Er liegt nicht innerhalb des Bildes mit %5 × %6 Pixeln.</translation>
    </message>
    <message>
        <source>Cannot copy an area of the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Ein Bereich des Bildes kann nicht kopiert werden: %1.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: no picture has been loaded.</source>
        <translation>Das Bild kann nicht angepasst werden: Es wurde kein Bild geladen.</translation>
    </message>
    <message>
        <source>Cannot frame the picture to %1 × %2 pixels.</source>
        <translation>Das Bild kann nicht an %1 × %2 Pixel angepasst werden.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Das Bild kann nicht angepasst werden: %1.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: no picture has been loaded.</source>
        <translation>Einfügen eines Bildes in ein anderes nicht möglich: Es wurde kein Bild geladen.</translation>
    </message>
    <message>
        <source>Cannot put a picture of %1 × %2 pixels at (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>Ein Bild mit %1 × %2 Pixeln kann nicht bei (%3, %4) eingefügt werden: Es liegt nicht innerhalb des Bildes mit %5 × %6 Pixeln.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Ein Bild kann nicht in ein anderes eingefügt werden: %1.</translation>
    </message>
    <message>
        <source>Cannot write a TGA file: no picture has been loaded.</source>
        <translation>Schreiben einer TGA-Datei nicht möglich: Es wurde kein Bild geladen.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: it is larger than 65535 pixels a side.</source>
        <translation>Das Bild kann nicht als TGA kodiert werden: Es ist größer als 65535 Pixel je Seite.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: %1.</source>
        <translation>Das Bild kann nicht als TGA kodiert werden: %1.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: out of memory.</source>
        <translation>Das Bild kann nicht als TGA kodiert werden: zu wenig Speicher.</translation>
    </message>
    <message>
        <source>it carries more than the %1 MiB of EXIF data and colour profile that Mirelo reads</source>
        <translation>die Datei enthält mehr als die %1 MiB an EXIF-Daten und Farbprofil, die Mirelo liest</translation>
    </message>
    <message>
        <source>reading it would take more than the %1 MiB that Mirelo decodes a picture in</source>
        <translation>das Lesen bräuchte mehr als die %1 MiB, in denen Mirelo ein Bild dekodiert</translation>
    </message>
    <message>
        <source>the picture is more than the %1 pixels a side that Mirelo accepts</source>
        <translation>das Bild hat mehr als die %1 Pixel je Seite, die Mirelo zulässt</translation>
    </message>
    <message>
        <source>its tiles of %1 × %2 pixels are larger than its picture of %3 × %4</source>
        <translation>die Kacheln der Datei (%1 × %2 Pixel) sind größer als ihr Bild (%3 × %4)</translation>
    </message>
    <message>
        <source>its colour profile is larger than the file</source>
        <translation>das Farbprofil ist größer als die Datei</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Error %1

%2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>Fehler %1

%2</translation>
    </message>
    <message>
        <source>This file is one tile of a menu background. Load the whole background?</source>
        <translation>Diese Datei ist eine Kachel eines Menühintergrunds. Den ganzen Hintergrund laden?</translation>
    </message>
    <message>
        <source>An HD background of %1 × %2 is drawn only when the game&apos;s &quot;%3&quot; says hd_background &quot;1&quot;. Mirelo adds that line (and keeps the file as it was first, so that it can be put back). Change it?</source>
        <translation>Ein HD-Hintergrund mit %1 × %2 wird nur gezeichnet, wenn in der Datei „%3“ des Spiels hd_background &quot;1&quot; steht. Mirelo fügt diese Zeile hinzu (und sichert die Datei vorher im bisherigen Zustand, damit sie zurückgeholt werden kann). Ändern?</translation>
    </message>
    <message>
        <source>Mirelo&apos;s HD background of %1 × %2 is in force in this game. Take it out again (its tiles, its layouts and the hd_background line of liblist.gam, all kept first), so that the game shows the 800 × 600 background? With No, the HD background is saved again too.</source>
        <translation>Der HD-Hintergrund von Mirelo mit %1 × %2 ist in diesem Spiel aktiv. Ihn wieder entfernen (seine Kacheln, seine Layouts und die Zeile hd_background in liblist.gam, alles zuvor gesichert), damit das Spiel den Hintergrund mit 800 × 600 zeigt? Mit „Nein“ wird auch der HD-Hintergrund erneut gespeichert.</translation>
    </message>
    <message>
        <source>The tiles were saved, but the game may not show them:

%1</source>
        <translation>Die Kacheln wurden gespeichert, aber das Spiel zeigt sie möglicherweise nicht:

%1</translation>
    </message>
    <message>
        <source>The game shows Half-Life&apos;s HD background, not these tiles. Save the picture as Mirelo&apos;s HD background of %1 × %2 too? Mirelo then writes its own HD layouts into cstrike and sets hd_background &quot;1&quot; in its liblist.gam, keeping every file it replaces.</source>
        <translation>Das Spiel zeigt den HD-Hintergrund von Half-Life, nicht diese Kacheln. Das Bild zusätzlich als HD-Hintergrund von Mirelo mit %1 × %2 speichern? Mirelo schreibt dann eigene HD-Layouts nach cstrike und setzt hd_background &quot;1&quot; in der dortigen liblist.gam; jede ersetzte Datei wird dabei gesichert.</translation>
    </message>
    <message>
        <source>The picture was loaded, but part of it is damaged:

%1</source>
        <translation>Das Bild wurde geladen, ist aber teilweise beschädigt:

%1</translation>
    </message>
</context>
<context>
    <name>mirelo::Form1</name>
    <message>
        <source>Mirelo v0.1 Beta - CS Background Changer</source>
        <translation>Mirelo v0.1 Beta - CS-Hintergründe</translation>
    </message>
    <message>
        <source>Save to Directory....</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Last tile written</source>
        <extracomment>Name a screen reader says for the small picture of the last tile written; not shown</extracomment>
        <translation>Zuletzt geschriebene Kachel</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>Name a screen reader says for the picture display; not shown</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Framing</source>
        <extracomment>Label, at most about 8 characters
----------
Name a screen reader says for the Framing list; not shown</extracomment>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Screen</source>
        <extracomment>Label, at most about 7 characters
----------
Name a screen reader says for the Screen list; not shown</extracomment>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Label, at most about 4 characters
----------
Name a screen reader says for the Size list; not shown</extracomment>
        <translation>Maße</translation>
    </message>
    <message>
        <source>Show the game&apos;s menu</source>
        <extracomment>Check box caption, at most about 24 characters</extracomment>
        <translation>Spielmenü anzeigen</translation>
    </message>
    <message>
        <source>The menu is drawn approximately.</source>
        <extracomment>Label, at most about 32 characters</extracomment>
        <translation>Menü nur ungefähr dargestellt.</translation>
    </message>
    <message>
        <source>Kept backgrounds...</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Sicherungen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Framing note</source>
        <extracomment>Name a screen reader says for the line about the framing; not shown</extracomment>
        <translation>Hinweis zur Anpassung</translation>
    </message>
    <message>
        <source>Save status</source>
        <extracomment>Name a screen reader says for the line that says what the last save did; not shown</extracomment>
        <translation>Speicherstatus</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Name a screen reader says for the progress bar; not shown</extracomment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Load Image</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>Mirelo - CS Background Changer</source>
        <extracomment>Caption line under the title; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Mirelo - CS-Hintergründe</translation>
    </message>
    <message>
        <source>Play on cs.mirelo.example</source>
        <extracomment>Second caption line; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Spielen: cs.mirelo.example</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds no picture. Copy a picture, or a picture file, first.</source>
        <translation>Die Zwischenablage enthält kein Bild. Bitte zuerst ein Bild oder eine Bilddatei kopieren.</translation>
    </message>
    <message>
        <source>Mirelo reads only pictures on this computer and downloads nothing: &quot;%1&quot; is on the web. Save the picture from the browser first, then load it or drop the file.</source>
        <extracomment>%1 is the web address of the picture that was dropped</extracomment>
        <translation>Mirelo liest nur Bilder auf diesem Computer und lädt nichts herunter: „%1“ liegt im Web. Bitte das Bild zuerst im Browser speichern und dann laden oder die Datei hierher ziehen.</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Eingefügtes Bild</translation>
    </message>
    <message>
        <source>There is no picture to save yet. Load a picture first with &quot;Load Image&quot;.</source>
        <translation>Es gibt noch kein Bild zum Speichern. Bitte zuerst mit „Bild laden“ ein Bild laden.</translation>
    </message>
</context>
<context>
    <name>mirelo::FramingChoices</name>
    <message>
        <source>%1 (this screen)</source>
        <extracomment>%1 is a screen shape such as 16:9 or a size such as 2560 × 1440; the list is about 20 characters wide</extracomment>
        <translation>%1 (dieser Monitor)</translation>
    </message>
    <message>
        <source>Stretch</source>
        <extracomment>The Framing choices, in a list about 14 characters wide</extracomment>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Ausfüllen</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>How the picture meets the player&apos;s screen</source>
        <translation>Wie das Bild an den Monitor des Spielers angepasst wird</translation>
    </message>
    <message>
        <source>Stretch: the whole picture, stretched to the screen&apos;s shape; a picture of another shape looks wider or narrower</source>
        <translation>Strecken: das ganze Bild, auf das Seitenverhältnis des Monitors gestreckt; ein Bild mit anderem Seitenverhältnis wirkt breiter oder schmaler</translation>
    </message>
    <message>
        <source>Fill: the largest part of the picture that has the screen&apos;s shape; drag the picture to choose the part</source>
        <translation>Ausfüllen: der größte Teil des Bildes im Seitenverhältnis des Monitors; Bild ziehen, um den Ausschnitt zu wählen</translation>
    </message>
    <message>
        <source>Fit: the whole picture in its own shape, with black bars to the screen&apos;s shape</source>
        <translation>Einpassen: das ganze Bild in seinem eigenen Seitenverhältnis, mit schwarzen Balken bis zum Seitenverhältnis des Monitors</translation>
    </message>
    <message>
        <source>The shape of the player&apos;s screen: the game stretches its menu background over all of it</source>
        <translation>Das Seitenverhältnis des Monitors, auf dem gespielt wird: Das Spiel streckt seinen Menühintergrund über die ganze Fläche</translation>
    </message>
    <message>
        <source>%1 (the game&apos;s layout)</source>
        <extracomment>An entry of the Size list, at most about 30 characters; %1 is a size such as &quot;1920 × 1080&quot;</extracomment>
        <translation>%1 (Spiel-Layout)</translation>
    </message>
    <message>
        <source>This background is put together from its tiles, the game&apos;s frame already: it is saved as it is, whatever Framing and Screen say.</source>
        <extracomment>Framing and Screen are the captions of the two choices</extracomment>
        <translation>Dieser Hintergrund aus Kacheln ist schon spielfertig: Er wird gespeichert, wie er ist, egal was „Anpassen“ und „Monitor“ sagen.</translation>
    </message>
    <message>
        <source>The part chosen is smaller than the screen: it will look soft.</source>
        <translation>Der gewählte Bildteil ist kleiner als der Monitor: Er wird unscharf wirken.</translation>
    </message>
    <message>
        <source>%1 (the game, this screen)</source>
        <extracomment>A screen shape (&quot;16:9&quot;) that both the game and the screen Mirelo runs on have</extracomment>
        <translation>%1 (Spiel, dieser Monitor)</translation>
    </message>
    <message>
        <source>%1 (the game)</source>
        <extracomment>A screen shape (&quot;4:3&quot;): that of the resolution the game runs at
----------
An HD size (&quot;1680 × 1050&quot;): the resolution the game runs at</extracomment>
        <translation>%1 (Spiel)</translation>
    </message>
</context>
<context>
    <name>mirelo::frmKeptBackgrounds</name>
    <message>
        <source>The original</source>
        <translation>Das Original</translation>
    </message>
    <message>
        <source>Damaged: it cannot be brought back</source>
        <translation>Beschädigt: nicht zurückholbar</translation>
    </message>
    <message>
        <source>No tiles</source>
        <translation>Keine Kacheln</translation>
    </message>
    <message>
        <source>1 tile missing</source>
        <translation>1 Kachel fehlt</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles missing</source>
        <translation>
            <numerusform>%n Kachel fehlt</numerusform>
            <numerusform>%n Kacheln fehlen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile not shown</source>
        <translation>1 Kachel nicht angezeigt</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles not shown</source>
        <translation>
            <numerusform>%n Kachel nicht angezeigt</numerusform>
            <numerusform>%n Kacheln nicht angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept backgrounds</source>
        <translation>Gesicherte Hintergründe</translation>
    </message>
    <message>
        <source>Backgrounds of &quot;%1&quot;</source>
        <extracomment>%1 is a folder; the line&apos;s font shrinks to fit</extracomment>
        <translation>Hintergründe von „%1“</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Hintergründe</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Bring back</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Zurückholen</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Brought back</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Zurückgeholt</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>Den am %1 gesicherten Hintergrund zurückholen?

Links der Hintergrund, der jetzt im Spiel ist, rechts der zurückgeholte. Der jetzige wird zuerst gesichert, damit er seinerseits zurückgeholt werden kann.</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1 (the original)?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>Den am %1 gesicherten Hintergrund (das Original) zurückholen?

Links der Hintergrund, der jetzt im Spiel ist, rechts der zurückgeholte. Der jetzige wird zuerst gesichert, damit er seinerseits zurückgeholt werden kann.</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Note: Save to your CS Dir</source>
        <translation>Hinweis: In den CS-Ordner speichern</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
</context>
<context>
    <name>mirelo::frm_FileSelect</name>
    <message>
        <source>Select a Directory to Save to</source>
        <translation>Ordner zum Speichern auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Resize notice</source>
        <translation>Hinweis zur Skalierung</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Bild wird gelesen</translation>
    </message>
    <message>
        <source>Image will be Re-sized</source>
        <translation>Bild wird skaliert</translation>
    </message>
</context>
</TS>
