<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>app</name>
    <message>
        <source>Turns a picture into the Counter-Strike menu background.</source>
        <translation>Convierte una imagen en el fondo del menú de Counter-Strike.</translation>
    </message>
    <message>
        <source>The picture to start with, loaded as &quot;Load Image&quot; does.</source>
        <translation>La imagen con la que empezar, cargada igual que con &quot;Cargar imagen&quot;.</translation>
    </message>
</context>
<context>
    <name>background</name>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>una carpeta con ese nombre ocupa su lugar</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>Cannot write the HD background: no picture has been loaded. Load a picture first.</source>
        <translation>No se puede escribir el fondo HD: no se ha cargado ninguna imagen. Primero hay que cargar una imagen.</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is missing.</source>
        <translation>No se puede leer el fondo de &quot;%1&quot;: falta la pieza &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is %3 × %4 pixels, not %5 × %6.</source>
        <translation>No se puede leer el fondo de &quot;%1&quot;: la pieza &quot;%2&quot; mide %3 × %4 píxeles, no %5 × %6.</translation>
    </message>
    <message>
        <source>Cannot write the background: no picture has been loaded. Load a picture first.</source>
        <translation>No se puede escribir el fondo: no se ha cargado ninguna imagen. Primero hay que cargar una imagen.</translation>
    </message>
    <message>
        <source>Cannot write the background: the picture is %1 × %2 pixels, not 800 × 600.</source>
        <translation>No se puede escribir el fondo: la imagen mide %1 × %2 píxeles, no 800 × 600.</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>Fondo guardado en &quot;%1&quot; a las %2; no hay ningún fondo anterior conservado de esta carpeta.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; the background it replaced is kept: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>Fondo guardado en &quot;%1&quot; a las %2; el fondo reemplazado queda conservado y se puede restaurar con &quot;Fondos conservados&quot;.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>Fondo conservado restaurado en &quot;%1&quot; a las %2; no hay ningún fondo anterior conservado de esta carpeta.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; the one it replaced is kept too: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>Fondo conservado restaurado en &quot;%1&quot; a las %2; el fondo reemplazado también queda conservado y se puede restaurar con &quot;Fondos conservados&quot;.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>Fondo HD de Mirelo quitado del juego de &quot;%1&quot; a las %2; no hay ningún fondo anterior conservado de esta carpeta.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; the files it changed are kept: &quot;Kept backgrounds...&quot; brings them back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>Fondo HD de Mirelo quitado del juego de &quot;%1&quot; a las %2; los archivos modificados quedan conservados y se pueden restaurar con &quot;Fondos conservados&quot;.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Fondo guardado en &quot;%1&quot;; no hay ningún fondo anterior conservado de esta carpeta.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; the background it replaced is kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Fondo guardado en &quot;%1&quot;; el fondo reemplazado queda conservado y se puede restaurar con &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Fondo conservado restaurado en &quot;%1&quot;; no hay ningún fondo anterior conservado de esta carpeta.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; the one it replaced is kept too: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Fondo conservado restaurado en &quot;%1&quot;; el fondo reemplazado también queda conservado y se puede restaurar con &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Fondo HD de Mirelo quitado del juego de &quot;%1&quot;; no hay ningún fondo anterior conservado de esta carpeta.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; the files it changed are kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings them back.</source>
        <translation>Fondo HD de Mirelo quitado del juego de &quot;%1&quot;; los archivos modificados quedan conservados y se pueden restaurar con &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Another save into &quot;%1&quot; is under way, so nothing was written. Try again once it has ended.</source>
        <translation>Hay otro guardado en curso en &quot;%1&quot;, así que no se escribió nada. Hay que volver a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>Cannot make the lock file &quot;%1&quot; that keeps two saves apart, so nothing was written.</source>
        <translation>No se puede crear el archivo de bloqueo &quot;%1&quot;, que evita que coincidan dos guardados, así que no se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot write the HD background into &quot;%1&quot;: it goes only into a Counter-Strike game&apos;s cstrike/resource/background folder. Nothing was written.</source>
        <translation>No se puede escribir el fondo HD en &quot;%1&quot;: solo puede ir en la carpeta cstrike/resource/background de un juego Counter-Strike. No se escribió nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game&apos;s background folder, so it has no HD background to take out. Nothing was changed.</source>
        <translation>&quot;%1&quot; no es la carpeta de fondos de un juego Counter-Strike, así que no tiene ningún fondo HD que quitar. No se cambió nada.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty.</source>
        <translation>&quot;%1&quot; está vacío.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 × %3 pixels, not %4 × %5.</source>
        <translation>&quot;%1&quot; mide %2 × %3 píxeles, no %4 × %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture of %2 × %3 pixels.</source>
        <translation>&quot;%1&quot; no es una imagen de %2 × %3 píxeles.</translation>
    </message>
    <message>
        <source>Now in the game</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Ahora en el juego</translation>
    </message>
    <message>
        <source>The kept set &quot;%1&quot; has no readable list of its files.</source>
        <translation>La copia conservada &quot;%1&quot; no tiene una lista legible de sus archivos.</translation>
    </message>
    <message>
        <source>The kept file &quot;%1&quot; is gone.</source>
        <translation>El archivo conservado &quot;%1&quot; ya no está.</translation>
    </message>
    <message>
        <source>Cannot read the kept file &quot;%1&quot;: %2.</source>
        <translation>No se puede leer el archivo conservado &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot keep a copy of the background in &quot;%1&quot; before replacing it: &quot;%2&quot;: %3. Nothing was replaced.</source>
        <translation>No se puede conservar una copia del fondo de &quot;%1&quot; antes de reemplazarlo: &quot;%2&quot;: %3. No se reemplazó nada.</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>no hay carpeta de datos</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>the kept set cannot be put in place</source>
        <translation>no se puede colocar la copia conservada en su sitio</translation>
    </message>
    <message>
        <source>Nothing has been kept for &quot;%1&quot; yet, so there is nothing to put back. The folder was left as it is.</source>
        <translation>Todavía no se ha conservado nada de &quot;%1&quot;, así que no hay nada que restaurar. La carpeta se dejó como estaba.</translation>
    </message>
    <message>
        <source>%1 A copy of it is kept before it is replaced, so nothing was replaced.</source>
        <extracomment>%1 is the sentence that says which file cannot be read and why</extracomment>
        <translation>%1 Antes de reemplazar un archivo se conserva una copia, así que no se reemplazó nada.</translation>
    </message>
    <message>
        <source>The background kept on %1 cannot be put back, because it is damaged: %2 The folder &quot;%3&quot; was left as it is.</source>
        <translation>No se puede restaurar el fondo conservado el %1 porque está dañado: %2 La carpeta &quot;%3&quot; se dejó como estaba.</translation>
    </message>
</context>
<context>
    <name>base</name>
    <message>
        <source>the system could not put the file on the disk</source>
        <translation>el sistema no pudo escribir el archivo en el disco</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Not a picture Mirelo reads</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>No es una imagen que Mirelo lea</translation>
    </message>
    <message>
        <source>A kind Mirelo cannot read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Un tipo que Mirelo no lee</translation>
    </message>
    <message>
        <source>The file is damaged</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>El archivo está dañado</translation>
    </message>
    <message>
        <source>The picture is too large</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>La imagen es demasiado grande</translation>
    </message>
    <message>
        <source>Not enough memory to read it</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Falta memoria para leerlo</translation>
    </message>
    <message>
        <source>This is a folder</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>El archivo está vacío</translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;the file does not exist&quot;</extracomment>
        <translation>No se puede leer &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;a folder of that name is in the way&quot;</extracomment>
        <translation>No se puede escribir &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two items of a longer list; %2 is the next item</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;a, b and c&quot;; %1 holds every item before the last</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 lists three items, %n is how many more there are: &quot;a, b, c and 4 more&quot;</extracomment>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>FileName: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>Ancho: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Alto: %1</translation>
    </message>
    <message>
        <source>BPP: %1</source>
        <translation>BPP: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>FileSize %1</source>
        <translation>Tamaño: %1</translation>
    </message>
    <message>
        <source>ResUnits: %1</source>
        <translation>Unidad res.: %1</translation>
    </message>
    <message>
        <source>ResX: %1</source>
        <translation>ResX: %1</translation>
    </message>
    <message>
        <source>ResY: %1</source>
        <translation>ResY: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>&quot;%1&quot; holds a whole background, which is the game&apos;s frame already: --frame, --screen and --focus do not apply to it and are ignored.</source>
        <translation>&quot;%1&quot; contiene un fondo completo, que ya está encuadrado para el juego: --frame, --screen y --focus no se le aplican y se ignoran.</translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3 de 12 piezas, %n archivo del fondo HD, el original, conservado para siempre
</numerusform>
            <numerusform>  %1  %2  %3 de 12 piezas, %n archivos del fondo HD, el original, conservado para siempre
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3 de 12 piezas, %n archivo del fondo HD
</numerusform>
            <numerusform>  %1  %2  %3 de 12 piezas, %n archivos del fondo HD
</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3 de 12 piezas, el original, conservado para siempre
</translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3 de 12 piezas
</translation>
    </message>
    <message>
        <source>the preview cannot draw text here.</source>
        <translation>la vista previa no puede dibujar texto aquí.</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>no se puede codificar la imagen</translation>
    </message>
    <message>
        <source>The preview &quot;%1&quot; cannot be written: %2.</source>
        <translation>No se puede escribir la vista previa &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Kept for %1 in %2:
</source>
        <translation>Copias conservadas de %1 en %2:
</translation>
    </message>
    <message>
        <source>  nothing yet
</source>
        <translation>  nada todavía
</translation>
    </message>
    <message>
        <source>The game of &quot;%1&quot; has no HD background of Mirelo&apos;s to take out; nothing was changed.
</source>
        <translation>El juego de &quot;%1&quot; no tiene ningún fondo HD de Mirelo que quitar; no se cambió nada.
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>A warning printed after the program&apos;s name; %1 is what is wrong</extracomment>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>A note printed after the program&apos;s name</extracomment>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>error %1: %2</translation>
    </message>
    <message>
        <source>Try &apos;mirelo-export --help&apos; for more information.</source>
        <translation>Para más información: &apos;mirelo-export --help&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be combined with another action</source>
        <translation>&apos;%1&apos; no se puede combinar con otra acción</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--game&apos; needs a DIR</source>
        <translation>la opción &apos;--game&apos; necesita un DIR</translation>
    </message>
    <message>
        <source>option &apos;--preview&apos; needs a FILE</source>
        <translation>la opción &apos;--preview&apos; necesita un FILE</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;--hd&apos;: expected WxH in whole numbers, at least 640x480, or off</source>
        <translation>valor no válido &apos;%1&apos; para la opción &apos;--hd&apos;: se esperaba WxH con números enteros, como mínimo 640x480, u off</translation>
    </message>
    <message>
        <source>expected stretch, fill or fit</source>
        <translation>se esperaba stretch, fill o fit</translation>
    </message>
    <message>
        <source>expected W:H in whole numbers, from 1:4 to 4:1</source>
        <translation>se esperaba W:H con números enteros, de 1:4 a 4:1</translation>
    </message>
    <message>
        <source>expected a number from 1 to 8</source>
        <translation>se esperaba un número de 1 a 8</translation>
    </message>
    <message>
        <source>expected X,Y, each from 0 to 1</source>
        <translation>se esperaba X,Y, cada uno de 0 a 1</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;: %3</source>
        <translation>valor no válido &apos;%1&apos; para la opción &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;--focus&apos; needs &apos;--frame fill&apos;: only fill centres on a point</source>
        <translation>&apos;--focus&apos; necesita &apos;--frame fill&apos;: solo fill se centra en un punto</translation>
    </message>
    <message>
        <source>&apos;--zoom&apos; needs &apos;--frame fill&apos;: only fill zooms into the picture</source>
        <translation>&apos;--zoom&apos; necesita &apos;--frame fill&apos;: solo fill amplía la imagen</translation>
    </message>
    <message>
        <source>&apos;--screen %1&apos; disagrees with &apos;--hd %2&apos;, whose shape it is</source>
        <translation>&apos;--screen %1&apos; no coincide con la proporción de &apos;--hd %2&apos;, que es la de la pantalla</translation>
    </message>
    <message>
        <source>&apos;--list-games&apos; takes no names and no other option</source>
        <translation>&apos;--list-games&apos; no admite nombres ni otras opciones</translation>
    </message>
    <message numerus="yes">
        <source>expected a PICTURE and at most one FOLDER, got %n name(s)</source>
        <translation>
            <numerusform>se esperaba PICTURE y como máximo un FOLDER; se indicó %n nombre</numerusform>
            <numerusform>se esperaba PICTURE y como máximo un FOLDER; se indicaron %n nombres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;--hd off&apos; takes at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>&apos;--hd off&apos; admite como máximo un FOLDER; se indicó %n nombre</numerusform>
            <numerusform>&apos;--hd off&apos; admite como máximo un FOLDER; se indicaron %n nombres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>se esperaba como máximo un FOLDER; se indicó %n nombre</numerusform>
            <numerusform>se esperaba como máximo un FOLDER; se indicaron %n nombres</numerusform>
        </translation>
    </message>
    <message>
        <source>name either a FOLDER or the game with &apos;--game&apos;, not both</source>
        <translation>hay que indicar un FOLDER o el juego con &apos;--game&apos;, no ambos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game folder: name the cstrike folder that holds liblist.gam, or the Half-Life folder above it.</source>
        <translation>&quot;%1&quot; no es una carpeta de juego de Counter-Strike: hay que indicar la carpeta cstrike que contiene liblist.gam, o la carpeta de Half-Life que la contiene.</translation>
    </message>
    <message>
        <source>%1
Name the FOLDER, or the game folder with --game DIR.</source>
        <extracomment>%1 says that no game was found and where it was looked for</extracomment>
        <translation>%1
Hay que indicar FOLDER, o la carpeta del juego con --game DIR.</translation>
    </message>
    <message>
        <source>&apos;--hd&apos; needs a game, and &quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it. Nothing was written.</source>
        <translation>&apos;--hd&apos; necesita un juego, y &quot;%1&quot; no está en ninguna instalación de Counter-Strike: no hay ninguna carpeta cstrike con liblist.gam en ella ni por encima de ella. No se escribió nada.</translation>
    </message>
    <message>
        <source>no Counter-Strike installation found. Steam was looked for in:
  %1</source>
        <translation>no se encontró ninguna instalación de Counter-Strike. Se buscó Steam en:
  %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it.</source>
        <translation>&quot;%1&quot; no está en ninguna instalación de Counter-Strike: no hay ninguna carpeta cstrike con liblist.gam en ella ni por encima de ella.</translation>
    </message>
    <message>
        <source>Framed for a %1 screen: the game in &quot;%2&quot; runs at %3 × %4 (%5, &quot;%6&quot;). --screen W:H frames for another.</source>
        <extracomment>%1 a screen shape (&quot;16:10&quot;), %2 a folder, %3 × %4 the resolution, %5 where it was read (&quot;the game&apos;s settings&quot;, &quot;the launch options&quot;), %6 the file</extracomment>
        <translation>Encuadrado para una pantalla %1: el juego de &quot;%2&quot; se ejecuta a %3 × %4 (%5, &quot;%6&quot;). --screen W:H encuadra para otra.</translation>
    </message>
    <message>
        <source>Framed for a 4:3 screen: the resolution the game in &quot;%1&quot; runs at is not known. --screen W:H names the player&apos;s.</source>
        <translation>Encuadrado para una pantalla 4:3: no se sabe a qué resolución se ejecuta el juego de &quot;%1&quot;. --screen W:H indica la proporción de la pantalla del jugador.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Counter-Strike installations; this works on the first, &quot;%1&quot; (%2). Name another with --game DIR (--list-games lists them).</source>
        <translation>
            <numerusform>Se encontró %n instalación de Counter-Strike; se usa la primera, &quot;%1&quot; (%2). Para usar otra, hay que indicarla con --game DIR (--list-games las muestra).</numerusform>
            <numerusform>Se encontraron %n instalaciones de Counter-Strike; se usa la primera, &quot;%1&quot; (%2). Para usar otra, hay que indicarla con --game DIR (--list-games las muestra).</numerusform>
        </translation>
    </message>
    <message>
        <source>Xash3D FWGS was looked for in:
  %1</source>
        <translation>Se buscó Xash3D FWGS en:
  %1</translation>
    </message>
    <message>
        <source>Wine prefixes looked in:
  %1</source>
        <translation>Prefijos de Wine en los que se buscó:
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
        <translation>Uso: mirelo-export [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
     mirelo-export [FRAMING] [--game DIR] [--quiet] [--] FOLDER_WITH_TILES [FOLDER]
     mirelo-export --hd WxH [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
     mirelo-export --hd off [--game DIR] [--quiet] [FOLDER]
     mirelo-export --check | --restore | --restore-original | --backups [--game DIR] [FOLDER]
     mirelo-export --preview FILE.png [--hd WxH] [FRAMING] [--game DIR] [--] PICTURE [FOLDER]
     mirelo-export --list-games
Escribe en FOLDER las doce piezas del fondo del menú de Counter-Strike
(800_&lt;row&gt;_&lt;column&gt;_loading.tga) hechas a partir de PICTURE, todas o ninguna. Una imagen que no
mida 800 x 600 píxeles se encuadra antes a ese tamaño (estirada, salvo que --frame indique otra
cosa); una carpeta con las doce piezas se lee como la imagen que forman. Los archivos con esos
nombres se reemplazan; no se toca ningún otro archivo de FOLDER, y los archivos que reemplaza un
guardado se conservan antes en la carpeta de datos de Mirelo. Sin FOLDER, las piezas van a
cstrike/resource/background de la primera instalación de Counter-Strike encontrada (la de Steam,
después la de Xash3D FWGS, después las de Wine; la carpeta se crea si no existe). Un guardado o
una restauración escribe en la salida estándar una línea con el nombre de la carpeta (salvo
con --quiet). Después, lo que impediría que el juego muestre las piezas se indica en la salida
de error con líneas que empiezan por &apos;mirelo-export: aviso:&apos;, igual que los daños con los que se
cargó la imagen. Una carpeta de piezas ya está encuadrada para el juego: FRAMING no se le
aplica.

FRAMING: el juego estira su cuadro de 800 x 600 sobre toda la pantalla; el cuadro se hace para
la proporción de la pantalla del jugador, de modo que la imagen conserve allí sus proporciones:
  --frame stretch     la imagen entera, sin conservar sus proporciones (predeterminado)
  --frame fill        la mayor parte de la imagen con la proporción de la pantalla
  --frame fit         la imagen entera, con barras negras hasta la proporción de la pantalla
  --screen W:H        la proporción de la pantalla, de 1:4 a 4:1 (predeterminado: la
                      proporción de la resolución a la que se ejecuta el juego, si sus
                      archivos la indican; si no, 4:3)
  --focus X,Y         el punto en el que se centra fill, como fracciones del ancho y el alto
                      de la imagen, 0,0 arriba a la izquierda (predeterminado 0.5,0.5); solo
                      con --frame fill
  --zoom Z            cuánto amplía fill la imagen, de 1 (su mayor parte con la proporción
                      de la pantalla) a 8 (una parte 8 veces más estrecha y más baja),
                      alrededor del punto de --focus; admite decimales; solo con
                      --frame fill

HD: el juego dibuja un fondo nítido de alta resolución cuando el liblist.gam de cstrike indica
hd_background &quot;1&quot;:
  --hd WxH            escribe también el fondo HD de Mirelo para una pantalla de W x H (la
                      proporción de la pantalla pasa a ser W:H; como mínimo 640x480; por encima
                      de 3840x1600, el mayor tamaño de esa proporción que quepa): sus piezas
                      mirelo_hd_&lt;row&gt;_&lt;column&gt;.tga junto a las doce,
                      cstrike/resource/HD_BackgroundLayout.txt y
                      HD_BackgroundLoadingLayout.txt, y la línea hd_background en liblist.gam,
                      en un solo guardado, conservado antes como cualquier guardado. Necesita
                      un juego: el encontrado, --game o un FOLDER dentro de uno; los archivos
                      van a ese juego. Mientras el fondo HD de Mirelo esté activo, cada
                      guardado lo escribe también.
  --hd off            quita de nuevo el fondo HD de Mirelo y la línea hd_background,
                      conservándolos antes (una línea en la salida estándar lo indica, como
                      tras un guardado)

  --game DIR          el juego en el que escribir (o con el que trabajar): una carpeta cstrike
                      que contenga liblist.gam, o la carpeta de Half-Life (o de Xash3D FWGS) que
                      la contiene, de Steam, de Xash3D FWGS, de Wine o una copia independiente
  --list-games        muestra cada instalación encontrada, una por línea: su carpeta cstrike,
                      su tipo y la resolución a la que se ejecuta (WxH, o unknown),
                      separados por tabuladores
  --check             no escribe nada; comprueba FOLDER (o la carpeta de fondos del juego)
  --restore           restaura los archivos que reemplazó el último guardado en FOLDER
  --restore-original  restaura los primeros archivos conservados de FOLDER
  --backups           lista las copias conservadas de FOLDER, de la más reciente a la más
                      antigua
  --quiet             no escribe nada en la salida estándar tras un guardado o una
                      restauración, ni la nota sobre la pantalla para la que se hizo el cuadro
  --preview FILE.png  no escribe piezas; escribe la pantalla del jugador (con la proporción de
                      --screen, 1920 píxeles de ancho; con --hd WxH, W x H píxeles y el fondo
                      HD) tal como la dejaría un guardado, con el menú principal del juego
                      dibujado sobre la imagen, como imagen PNG: el menú del juego en el que
                      está FOLDER, si no el de --game DIR, si no el del juego encontrado, y si
                      no el estándar
  --help              muestra este texto y sale
  --version           muestra la versión y sale
  --                  trata todos los argumentos siguientes como nombres, aunque empiecen
                      por un guion
Las opciones que llevan un valor lo toman del argumento siguiente o tras &apos;=&apos; (--frame=fill).

Estado de salida: 0 escrito (o comprobado, o listado); 1 la imagen o la carpeta falló, no se
encontró ningún juego, el juego no puede dibujar el fondo HD pedido o no hay nada conservado
que restaurar; 2 uso incorrecto. Los avisos no lo cambian.
</translation>
    </message>
</context>
<context>
    <name>framing</name>
    <message>
        <source>This picture is %1 and the screen %2: Stretch widens it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Imagen %1, pantalla %2: Estirar la ensancha; Rellenar o Ajustar conservan su proporción</translation>
    </message>
    <message>
        <source>This picture is %1 and the screen %2: Stretch narrows it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Imagen %1, pantalla %2: Estirar la estrecha; Rellenar o Ajustar conservan su proporción</translation>
    </message>
</context>
<context>
    <name>frmKeptBackgrounds</name>
    <message>
        <source>Nothing has been kept for this folder yet. Every save keeps the background it replaces, and it is listed here.</source>
        <translation>Todavía no se ha conservado nada de esta carpeta. Cada guardado conserva el fondo que reemplaza, y este aparece aquí.</translation>
    </message>
</context>
<context>
    <name>frmSaveImage</name>
    <message>
        <source>Select a dir to output your background file to. For the background to be displayed it must be saved to (or copied to) the CS sub dir resource\background. eg c:\Program Files\steam\steamApp\&lt;your_email&gt;\counter-strike \cstrike\resource\background  NOTE: The current background file WILL be overwritten without wanring.</source>
        <extracomment>The save dialog&apos;s instructions, shown in a box of about 30 characters by 10 lines</extracomment>
        <translation>Elegir una carpeta donde guardar el archivo de fondo. Para que el fondo se muestre, debe guardarse (o copiarse) en la subcarpeta resource\background de CS, p. ej. c:\Program Files\steam\steamApp\&lt;correo&gt;\counter-strike \cstrike\resource\background  NOTA: el archivo de fondo actual SE SOBRESCRIBIRÁ sin previo aviso.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>Puede que el menú principal no muestre el fondo nuevo exactamente como se encuadró: su diseño &quot;%1&quot; mezcla modos de dibujo, unas piezas &quot;scaled&quot; y otras no, y Mirelo encuadra la imagen según el modo de la mayoría (estirada sobre la pantalla).</translation>
    </message>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>Puede que el menú principal no muestre el fondo nuevo exactamente como se encuadró: su diseño &quot;%1&quot; mezcla modos de dibujo, unas piezas &quot;scaled&quot; y otras no, y Mirelo encuadra la imagen según el modo de la mayoría (cubriendo la pantalla).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>Puede que la pantalla de carga no muestre el fondo nuevo exactamente como se encuadró: su diseño &quot;%1&quot; mezcla modos de dibujo, unas piezas &quot;scaled&quot; y otras no, y Mirelo encuadra la imagen según el modo de la mayoría (estirada sobre la pantalla).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>Puede que la pantalla de carga no muestre el fondo nuevo exactamente como se encuadró: su diseño &quot;%1&quot; mezcla modos de dibujo, unas piezas &quot;scaled&quot; y otras no, y Mirelo encuadra la imagen según el modo de la mayoría (cubriendo la pantalla).</translation>
    </message>
    <message>
        <source>The game has no layout for it: neither &quot;%1&quot; nor &quot;%2&quot; exists.</source>
        <translation>El juego no tiene ningún diseño propio: no existe ni &quot;%1&quot; ni &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>No se puede leer su diseño &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; does not draw the saved tiles at their places: %2.</source>
        <translation>Su diseño &quot;%1&quot; no dibuja las piezas guardadas en su sitio: %2.</translation>
    </message>
    <message>
        <source>%1 Mirelo never changes the files in valve; a standard layout saved as &quot;%2&quot; would be read in its place.</source>
        <extracomment>%1 says what the layout file does wrong; %2 is the path a standard layout would take</extracomment>
        <translation>%1 Mirelo nunca cambia los archivos de valve; un diseño estándar guardado como &quot;%2&quot; se leería en su lugar.</translation>
    </message>
    <message>
        <source>The main menu will not show the new background; the loading screen will. %1</source>
        <translation>El menú principal no mostrará el fondo nuevo; la pantalla de carga, sí. %1</translation>
    </message>
    <message>
        <source>The main menu will not show the new background. %1</source>
        <translation>El menú principal no mostrará el fondo nuevo. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background; the loading screen will. %1</source>
        <translation>Puede que el menú principal no muestre el fondo nuevo; la pantalla de carga sí lo mostrará. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background. %1</source>
        <translation>Puede que el menú principal no muestre el fondo nuevo. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background; the main menu will. %1</source>
        <translation>La pantalla de carga no mostrará el fondo nuevo; el menú principal, sí. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background. %1</source>
        <translation>La pantalla de carga no mostrará el fondo nuevo. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background; the main menu will. %1</source>
        <translation>Puede que la pantalla de carga no muestre el fondo nuevo; el menú principal sí lo mostrará. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background. %1</source>
        <translation>Puede que la pantalla de carga no muestre el fondo nuevo. %1</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show a tile from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds a tile of the same name (%2).</source>
        <extracomment>%1 is a folder of the game, %2 the tile&apos;s file name</extracomment>
        <translation>El menú principal y la pantalla de carga mostrarán una pieza de &quot;%1&quot; en lugar de la del fondo nuevo: el juego busca en esa carpeta antes que en cstrike, y esta contiene una pieza con el mismo nombre (%2).</translation>
    </message>
    <message numerus="yes">
        <source>The main menu and the loading screen will show %n tiles from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds %n tiles of the same names (%2).</source>
        <extracomment>%1 is a folder of the game, %2 lists the tiles&apos; file names</extracomment>
        <translation>
            <numerusform>El menú principal y la pantalla de carga mostrarán %n pieza de &quot;%1&quot; en lugar de la del fondo nuevo: el juego busca en esa carpeta antes que en cstrike, y esta contiene %n pieza con el mismo nombre (%2).</numerusform>
            <numerusform>El menú principal y la pantalla de carga mostrarán %n piezas de &quot;%1&quot; en lugar de las del fondo nuevo: el juego busca en esa carpeta antes que en cstrike, y esta contiene %n piezas con los mismos nombres (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The game will not show the new background: it was saved into &quot;%1&quot;, but this game reads its menu background from &quot;%2&quot;.</source>
        <translation>El juego no mostrará el fondo nuevo: se guardó en &quot;%1&quot;, pero este juego lee el fondo del menú de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 Whether the game uses its HD layouts is not known.</source>
        <extracomment>%1 says why liblist.gam cannot be read</extracomment>
        <translation>%1 No se sabe si el juego usa sus diseños HD.</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show Half-Life&apos;s own picture from &quot;%1&quot;, not the new background: cstrike&apos;s liblist.gam turns the high-resolution background on (hd_background &quot;1&quot;), and cstrike has no high-resolution layout of its own.</source>
        <translation>El menú principal y la pantalla de carga mostrarán la imagen propia de Half-Life de &quot;%1&quot;, no el fondo nuevo: el liblist.gam de cstrike activa el fondo de alta resolución (hd_background &quot;1&quot;) y cstrike no tiene ningún diseño de alta resolución propio.</translation>
    </message>
    <message>
        <source>%1 The HD background needs it changed, so nothing was written.</source>
        <extracomment>%1 says why liblist.gam cannot be read or changed</extracomment>
        <translation>%1 El fondo HD necesita modificar ese archivo, así que no se escribió nada.</translation>
    </message>
    <message>
        <source>The game draws HD backgrounds of at most %1 × %2 pixels, so the HD background is made at %3 × %4 for the %5 × %6 screen; the game scales it up.</source>
        <translation>El juego dibuja fondos HD de como máximo %1 × %2 píxeles, así que el fondo HD se hace a %3 × %4 para la pantalla de %5 × %6; el juego lo amplía.</translation>
    </message>
    <message>
        <source>a copy outside Steam</source>
        <translation>una copia fuera de Steam</translation>
    </message>
    <message>
        <source>Wine (prefix %1)</source>
        <translation>Wine (prefijo %1)</translation>
    </message>
    <message>
        <source>an older Half-Life engine</source>
        <translation>un motor de Half-Life más antiguo</translation>
    </message>
    <message>
        <source>Half-Life&apos;s engine</source>
        <translation>el motor de Half-Life</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no &quot;libraryfolders&quot; block.</source>
        <translation>Se omitió &quot;%1&quot;: no contiene ningún bloque &quot;libraryfolders&quot;.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: a file of that name is in the way.</source>
        <translation>No se puede crear la carpeta &quot;%1&quot;: ya hay un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>No se puede crear la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>it is laid out for %1, not 800 × 600</source>
        <translation>está hecho para %1, no para 800 × 600</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <extracomment>A file the layout draws: %1 is its path in the game, %2 and %3 where its top left corner is</extracomment>
        <translation>%1 en %2 %3</translation>
    </message>
    <message>
        <source>%1 a second time</source>
        <extracomment>%1 is a tile&apos;s path in the game, drawn twice by the layout</extracomment>
        <translation>%1 por segunda vez</translation>
    </message>
    <message>
        <source>it draws no tiles at all</source>
        <translation>no dibuja ninguna pieza</translation>
    </message>
    <message>
        <source>it draws %1 instead</source>
        <translation>en su lugar dibuja %1</translation>
    </message>
    <message>
        <source>it leaves out %1</source>
        <translation>omite %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two things wrong with a layout file, each a clause such as &quot;it draws no tiles at all&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>every backup name is taken</source>
        <translation>todos los nombres de copia de seguridad están ocupados</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A file&apos;s path in quotes, as the language quotes a path in a sentence</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old file as %2. Replace it?</source>
        <extracomment>%1 is a layout file&apos;s path, %2 the name its old content is kept under</extracomment>
        <translation>Mirelo puede reemplazar %1 por el diseño estándar, que dibuja las doce piezas en su sitio, y conservar el archivo anterior como %2. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old files as %2. Replace them?</source>
        <extracomment>%1 lists layout files, %2 the names their old contents are kept under, in the same order</extracomment>
        <translation>Mirelo puede reemplazar %1 por el diseño estándar, que dibuja las doce piezas en su sitio, y conservar los archivos anteriores como %2. ¿Reemplazarlos?</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>No se puede conservar una copia de &quot;%1&quot;: %2. Se dejó como estaba.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>No se puede reemplazar &quot;%1&quot;: %2. Se dejó como estaba.</translation>
    </message>
    <message>
        <source>the launch options</source>
        <extracomment>Where the game&apos;s resolution was read</extracomment>
        <translation>las opciones de lanzamiento</translation>
    </message>
    <message>
        <source>the game&apos;s settings</source>
        <translation>la configuración del juego</translation>
    </message>
    <message>
        <source>the launch options and the game&apos;s settings</source>
        <translation>las opciones de lanzamiento y la configuración del juego</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2.</source>
        <translation>Se omitió &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>line %1 holds binary data, not text</source>
        <translation>la línea %1 contiene datos binarios, no texto</translation>
    </message>
    <message>
        <source>it ends inside a quoted string that starts on line %1</source>
        <translation>termina dentro de una cadena entre comillas que empieza en la línea %1</translation>
    </message>
    <message>
        <source>it ends before the block &quot;%1&quot; opened on line %2 is closed</source>
        <translation>termina antes de que se cierre el bloque &quot;%1&quot; abierto en la línea %2</translation>
    </message>
    <message>
        <source>line %1 has a &quot;}&quot; that closes no block</source>
        <translation>la línea %1 tiene una &quot;}&quot; que no cierra ningún bloque</translation>
    </message>
    <message>
        <source>line %1 opens a block that has no name</source>
        <translation>la línea %1 abre un bloque sin nombre</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; on line %2 has no value</source>
        <translation>la clave &quot;%1&quot; de la línea %2 no tiene valor</translation>
    </message>
    <message>
        <source>it ends in the middle of a UTF-16 character</source>
        <translation>termina en mitad de un carácter UTF-16</translation>
    </message>
    <message>
        <source>it is not UTF-16 text</source>
        <translation>no es texto UTF-16</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n seconds: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>Se dejó de buscar el juego en &quot;%1&quot; tras %n segundo: contiene más de lo que Mirelo examina. Si hay una copia del juego ahí, se puede indicar directamente.</numerusform>
            <numerusform>Se dejó de buscar el juego en &quot;%1&quot; tras %n segundos: contiene más de lo que Mirelo examina. Si hay una copia del juego ahí, se puede indicar directamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n folders: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>Se dejó de buscar el juego en &quot;%1&quot; tras %n carpeta: contiene más de lo que Mirelo examina. Si hay una copia del juego ahí, se puede indicar directamente.</numerusform>
            <numerusform>Se dejó de buscar el juego en &quot;%1&quot; tras %n carpetas: contiene más de lo que Mirelo examina. Si hay una copia del juego ahí, se puede indicar directamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a registry file (it does not start with &quot;WINE REGISTRY Version 2&quot;, &quot;REGEDIT4&quot; or &quot;Windows Registry Editor Version 5.00&quot;)</source>
        <translation>no es un archivo del Registro (no empieza por &quot;WINE REGISTRY Version 2&quot;, &quot;REGEDIT4&quot; ni &quot;Windows Registry Editor Version 5.00&quot;)</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>contiene datos binarios, no texto</translation>
    </message>
    <message>
        <source>Cannot write an HD background into the game in &quot;%1&quot;: its engine draws none (Half-Life&apos;s own HD layout, valve/resource/HD_BackgroundLayout.txt, is missing, as in the builds from before 2023). Nothing was written.</source>
        <translation>No se puede escribir un fondo HD en el juego de &quot;%1&quot;: su motor no dibuja ninguno (falta el diseño HD propio de Half-Life, valve/resource/HD_BackgroundLayout.txt, como en las versiones anteriores a 2023). No se escribió nada.</translation>
    </message>
    <message>
        <source>Checked the game in &quot;%1&quot; (%2) as %3 draws its menu.</source>
        <extracomment>%1 is a folder, %2 how the game was installed (&quot;Steam&quot;, &quot;Wine (prefix ...)&quot;), %3 an engine&apos;s name (&quot;Xash3D FWGS&quot;, &quot;Half-Life&apos;s engine&quot;, &quot;an older Half-Life engine&quot;)</extracomment>
        <translation>Se comprobó el juego de &quot;%1&quot; (%2) según cómo dibuja su menú %3.</translation>
    </message>
</context>
<context>
    <name>gamemenu</name>
    <message>
        <source>Passed over a damaged entry of &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file, %2 what is damaged and on which line</extracomment>
        <translation>Se omitió una entrada dañada de &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no Tokens block.</source>
        <translation>Se omitió &quot;%1&quot;: no contiene ningún bloque Tokens.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no entry of the main menu.</source>
        <translation>Se omitió &quot;%1&quot;: no contiene ninguna opción del menú principal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 menu entries; the rest are left out.</source>
        <translation>&quot;%1&quot; contiene más de %2 opciones de menú; el resto se omite.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the MenuLarge font no height from 1 to %2 pixels; that size is left out.</source>
        <translation>&quot;%1&quot; no da a la fuente MenuLarge ninguna altura de 1 a %2 píxeles; ese tamaño se omite.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no number of pixels from %4 to %5; the stock %6 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 to %5 the range it must lie in, %6 the stock value drawn instead</extracomment>
        <translation>&quot;%1&quot; da a %2 el valor &quot;%3&quot;, que no es un número de píxeles entre %4 y %5; se dibuja el valor estándar, %6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no colour; the stock %4 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 the stock colour drawn instead</extracomment>
        <translation>&quot;%1&quot; da a %2 el valor &quot;%3&quot;, que no es un color; se dibuja el color estándar, %4.</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The game&apos;s own main menu entries, as the game words them in this language</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Find Servers</source>
        <translation>Buscar servidores</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>gameview</name>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its main menu.</source>
        <extracomment>%1 is a layout file&apos;s name</extracomment>
        <translation>El juego no tiene el diseño &quot;%1&quot; para el menú principal.</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its loading screen.</source>
        <translation>El juego no tiene el diseño &quot;%1&quot; para la pantalla de carga.</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; cannot be read (%2).</source>
        <extracomment>%1 is a layout file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>No se puede leer el diseño &quot;%1&quot; del menú principal (%2).</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>No se puede leer el diseño &quot;%1&quot; de la pantalla de carga (%2).</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; gives no usable resolution.</source>
        <extracomment>%1 is a layout file&apos;s path</extracomment>
        <translation>El diseño &quot;%1&quot; del menú principal no indica ninguna resolución utilizable.</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; gives no usable resolution.</source>
        <translation>El diseño &quot;%1&quot; de la pantalla de carga no indica ninguna resolución utilizable.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>Falta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 KiB, which no liblist.gam is; it was not read.</source>
        <translation>&quot;%1&quot; ocupa más de %2 KiB, más que cualquier liblist.gam; no se leyó.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>No se puede leer &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read whole.</source>
        <translation>No se puede leer &quot;%1&quot; completo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds binary data, not the text a liblist.gam is; it was left as it is.</source>
        <translation>&quot;%1&quot; contiene datos binarios, no el texto de un liblist.gam; se dejó como estaba.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it gives no usable resolution, or more than one.</source>
        <translation>Mirelo no puede rellenar ese diseño: no indica ninguna resolución utilizable, o indica más de una.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it is laid out for %1 × %2, and Mirelo fills layouts of at most %3 pixels a side.</source>
        <extracomment>%1 × %2 is the layout&apos;s resolution, %3 the largest side Mirelo fills</extracomment>
        <translation>Mirelo no rellena ese diseño: está hecho para %1 × %2, y Mirelo rellena diseños de como máximo %3 píxeles por lado.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it draws %1 tiles, and Mirelo fills at most %2.</source>
        <translation>Mirelo no rellena ese diseño: dibuja %1 piezas, y Mirelo rellena como máximo %2.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it names &quot;%1&quot;, which lies outside the game&apos;s folder, and Mirelo writes nothing there.</source>
        <translation>Mirelo no rellena ese diseño: nombra &quot;%1&quot;, que está fuera de la carpeta del juego, y Mirelo no escribe nada allí.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws no tiles.</source>
        <translation>Mirelo no puede rellenar ese diseño: no dibuja ninguna pieza.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at %2 %3, outside its %4 × %5.</source>
        <extracomment>%1 is a file name, %2 %3 the place it is drawn at, %4 × %5 the layout&apos;s size</extracomment>
        <translation>Mirelo no puede rellenar ese diseño: dibuja &quot;%1&quot; en %2 %3, fuera de sus %4 × %5.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws two tiles at %1 %2.</source>
        <translation>Mirelo no puede rellenar ese diseño: dibuja dos piezas en %1 %2.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: no tile covers its place at %1 %2.</source>
        <translation>Mirelo no puede rellenar ese diseño: ninguna pieza cubre la posición %1 %2.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; lies in valve, which Mirelo never changes.</source>
        <translation>Mirelo no rellena ese diseño: su pieza &quot;%1&quot; está en valve, que Mirelo nunca cambia.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: its tile &quot;%1&quot; is in neither cstrike nor valve.</source>
        <translation>Mirelo no puede rellenar ese diseño: su pieza &quot;%1&quot; no está ni en cstrike ni en valve.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; is no TGA file.</source>
        <translation>Mirelo no rellena ese diseño: su pieza &quot;%1&quot; no es un archivo TGA.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at two places.</source>
        <translation>Mirelo no puede rellenar ese diseño: dibuja &quot;%1&quot; en dos sitios.</translation>
    </message>
</context>
<context>
    <name>imaging</name>
    <message>
        <source>the imaging library gave no reason</source>
        <translation>la biblioteca de imágenes no indicó ningún motivo</translation>
    </message>
    <message>
        <source>the file is damaged: its picture data is broken</source>
        <translation>el archivo está dañado: los datos de la imagen están rotos</translation>
    </message>
    <message>
        <source>the file is damaged: it ends before the picture does</source>
        <translation>el archivo está dañado: termina antes que la imagen</translation>
    </message>
    <message>
        <source>the file is damaged: its structure is broken</source>
        <translation>el archivo está dañado: su estructura está rota</translation>
    </message>
    <message>
        <source>the picture is stored in a way that Mirelo cannot read</source>
        <translation>la imagen está almacenada de una forma que Mirelo no puede leer</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo can read</source>
        <translation>la imagen es más grande de lo que Mirelo puede leer</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (%3).</source>
        <translation>No se puede leer &quot;%1&quot;: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it needs more memory than the %2 MiB that Mirelo uses for pictures.</source>
        <translation>No se puede leer &quot;%1&quot;: necesita más memoria que los %2 MiB que Mirelo usa para las imágenes.</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
    <message>
        <source>it is not a picture of a type that Mirelo reads</source>
        <translation>no es una imagen de un tipo que Mirelo lea</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture&apos;s header is damaged (its checksum does not match).</source>
        <translation>No se puede leer &quot;%1&quot;: el encabezado de la imagen está dañado (su suma de comprobación no coincide).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it ends before the picture does.</source>
        <translation>No se puede leer &quot;%1&quot;: el archivo está dañado: termina antes que la imagen.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged in part, so some of it may show shifted, repeated or grey blocks (%2).</source>
        <translation>La imagen &quot;%1&quot; está dañada en parte, así que puede mostrar bloques desplazados, repetidos o grises (%2).</translation>
    </message>
    <message>
        <source>the HEIF data is damaged</source>
        <translation>los datos HEIF están dañados</translation>
    </message>
    <message>
        <source>it uses a HEIF variant that Mirelo does not read</source>
        <translation>usa una variante de HEIF que Mirelo no lee</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo accepts</source>
        <translation>la imagen es más grande de lo que Mirelo acepta</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>its pictures are coded in a way that Mirelo does not read</source>
        <translation>sus imágenes están codificadas de una forma que Mirelo no lee</translation>
    </message>
    <message>
        <source>it is an image sequence without a still picture, which Mirelo does not read</source>
        <translation>es una secuencia de imágenes sin imagen fija, algo que Mirelo no lee</translation>
    </message>
    <message>
        <source>the file gives the picture no size</source>
        <translation>el archivo no indica el tamaño de la imagen</translation>
    </message>
    <message>
        <source>the HEIF file holds no picture</source>
        <translation>el archivo HEIF no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>the JPEG XL data is damaged</source>
        <translation>los datos JPEG XL están dañados</translation>
    </message>
    <message>
        <source>decoding it needs more than the %1 MiB that Mirelo allows</source>
        <translation>decodificarlo necesita más de los %1 MiB que Mirelo permite</translation>
    </message>
    <message>
        <source>it is a JPEG XL picture of CMYK inks, which Mirelo does not read</source>
        <translation>es una imagen JPEG XL con tintas CMYK, algo que Mirelo no lee</translation>
    </message>
    <message>
        <source>the picture data is cut short</source>
        <translation>los datos de la imagen están truncados</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>el archivo no contiene ninguna imagen</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it holds no picture.</source>
        <translation>No se puede leer &quot;%1&quot;: el archivo está dañado: no contiene ninguna imagen.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: out of memory.</source>
        <translation>No se puede leer &quot;%1&quot;: memoria insuficiente.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture is %2 × %3 pixels, more than the %4 megapixels (at most %5 pixels a side) that Mirelo accepts.</source>
        <translation>No se puede leer &quot;%1&quot;: la imagen mide %2 × %3 píxeles, más de los %4 megapíxeles (como máximo %5 píxeles por lado) que Mirelo acepta.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it gives the picture no size.</source>
        <translation>No se puede leer &quot;%1&quot;: el archivo está dañado: no indica el tamaño de la imagen.</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than the %3 megapixels (at most %4 pixels a side) that Mirelo accepts</source>
        <translation>la imagen mide %1 × %2 píxeles, más de los %3 megapíxeles (como máximo %4 píxeles por lado) que Mirelo acepta</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a picture of a type that Mirelo reads.</source>
        <translation>No se puede leer &quot;%1&quot;: no es una imagen de un tipo que Mirelo lea.</translation>
    </message>
    <message>
        <source>the WebP data is damaged or cut short</source>
        <translation>los datos WebP están dañados o truncados</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is empty.</source>
        <translation>No se puede leer &quot;%1&quot;: el archivo está vacío.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is larger than the %2 MiB that Mirelo reads.</source>
        <extracomment>%1 names the picture, %2 is a number of mebibytes</extracomment>
        <translation>No se puede leer &quot;%1&quot;: el archivo ocupa más de los %2 MiB que Mirelo lee.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: there is no room to hold it (%2).</source>
        <extracomment>%1 names the picture, %2 is the system&apos;s reason</extracomment>
        <translation>No se puede leer &quot;%1&quot;: no hay espacio para almacenarlo (%2).</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>no se indicó ningún archivo</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is larger than the %1 MiB that Mirelo reads</source>
        <translation>el archivo ocupa más de los %1 MiB que Mirelo lee</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>The work was cancelled.</source>
        <translation>Se canceló la operación.</translation>
    </message>
    <message>
        <source>Cannot resize: no picture has been loaded.</source>
        <translation>No se puede cambiar el tamaño: no se ha cargado ninguna imagen.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 × %2 pixels.</source>
        <translation>No se puede cambiar el tamaño a %1 × %2 píxeles.</translation>
    </message>
    <message>
        <source>Cannot resize the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>No se puede cambiar el tamaño de la imagen: %1.</translation>
    </message>
    <message>
        <source>Cannot shrink: no picture has been loaded.</source>
        <translation>No se puede reducir: no se ha cargado ninguna imagen.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture of %1 × %2 pixels to %3 × %4.</source>
        <translation>No se puede reducir la imagen de %1 × %2 píxeles a %3 × %4.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>No se puede reducir la imagen: %1.</translation>
    </message>
    <message>
        <source>Cannot copy an area: no picture has been loaded.</source>
        <translation>No se puede copiar un área: no se ha cargado ninguna imagen.</translation>
    </message>
    <message>
        <source>Cannot copy the area from (%1, %2) to (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>No se puede copiar el área de (%1, %2) a (%3, %4): no está dentro de la imagen de %5 × %6 píxeles.</translation>
    </message>
    <message>
        <source>Cannot copy an area of the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>No se puede copiar un área de la imagen: %1.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: no picture has been loaded.</source>
        <translation>No se puede encuadrar la imagen: no se ha cargado ninguna imagen.</translation>
    </message>
    <message>
        <source>Cannot frame the picture to %1 × %2 pixels.</source>
        <translation>No se puede encuadrar la imagen a %1 × %2 píxeles.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>No se puede encuadrar la imagen: %1.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: no picture has been loaded.</source>
        <translation>No se puede poner una imagen dentro de otra: no se ha cargado ninguna imagen.</translation>
    </message>
    <message>
        <source>Cannot put a picture of %1 × %2 pixels at (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>No se puede poner una imagen de %1 × %2 píxeles en (%3, %4): no está dentro de la imagen de %5 × %6 píxeles.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>No se puede poner una imagen dentro de otra: %1.</translation>
    </message>
    <message>
        <source>Cannot write a TGA file: no picture has been loaded.</source>
        <translation>No se puede escribir un archivo TGA: no se ha cargado ninguna imagen.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: it is larger than 65535 pixels a side.</source>
        <translation>No se puede codificar la imagen como TGA: mide más de 65535 píxeles por lado.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: %1.</source>
        <translation>No se puede codificar la imagen como TGA: %1.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: out of memory.</source>
        <translation>No se puede codificar la imagen como TGA: memoria insuficiente.</translation>
    </message>
    <message>
        <source>it carries more than the %1 MiB of EXIF data and colour profile that Mirelo reads</source>
        <translation>lleva más de los %1 MiB de datos EXIF y perfil de color que Mirelo lee</translation>
    </message>
    <message>
        <source>reading it would take more than the %1 MiB that Mirelo decodes a picture in</source>
        <translation>leerlo ocuparía más de los %1 MiB en los que Mirelo decodifica una imagen</translation>
    </message>
    <message>
        <source>the picture is more than the %1 pixels a side that Mirelo accepts</source>
        <translation>la imagen tiene más de los %1 píxeles por lado que Mirelo acepta</translation>
    </message>
    <message>
        <source>its tiles of %1 × %2 pixels are larger than its picture of %3 × %4</source>
        <translation>sus teselas de %1 × %2 píxeles son más grandes que su imagen de %3 × %4</translation>
    </message>
    <message>
        <source>its colour profile is larger than the file</source>
        <translation>su perfil de color es más grande que el archivo</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Error %1

%2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>Error %1

%2</translation>
    </message>
    <message>
        <source>This file is one tile of a menu background. Load the whole background?</source>
        <translation>Este archivo es una pieza de un fondo de menú. ¿Cargar el fondo completo?</translation>
    </message>
    <message>
        <source>An HD background of %1 × %2 is drawn only when the game&apos;s &quot;%3&quot; says hd_background &quot;1&quot;. Mirelo adds that line (and keeps the file as it was first, so that it can be put back). Change it?</source>
        <translation>Un fondo HD de %1 × %2 solo se dibuja si el archivo &quot;%3&quot; del juego dice hd_background &quot;1&quot;. Mirelo añade esa línea (y antes conserva el archivo tal como estaba, para poder restaurarlo). ¿Modificarlo?</translation>
    </message>
    <message>
        <source>Mirelo&apos;s HD background of %1 × %2 is in force in this game. Take it out again (its tiles, its layouts and the hd_background line of liblist.gam, all kept first), so that the game shows the 800 × 600 background? With No, the HD background is saved again too.</source>
        <translation>El fondo HD de Mirelo de %1 × %2 está activo en este juego. ¿Quitarlo de nuevo (sus piezas, sus diseños y la línea hd_background de liblist.gam, conservando antes todo) para que el juego muestre el fondo de 800 × 600? Con &quot;No&quot;, también se vuelve a guardar el fondo HD.</translation>
    </message>
    <message>
        <source>The tiles were saved, but the game may not show them:

%1</source>
        <translation>Las piezas se guardaron, pero puede que el juego no las muestre:

%1</translation>
    </message>
    <message>
        <source>The game shows Half-Life&apos;s HD background, not these tiles. Save the picture as Mirelo&apos;s HD background of %1 × %2 too? Mirelo then writes its own HD layouts into cstrike and sets hd_background &quot;1&quot; in its liblist.gam, keeping every file it replaces.</source>
        <translation>El juego muestra el fondo HD de Half-Life, no estas piezas. ¿Guardar también la imagen como fondo HD de Mirelo de %1 × %2? Mirelo escribirá entonces sus propios diseños HD en cstrike y pondrá hd_background &quot;1&quot; en su liblist.gam, conservando todos los archivos que reemplace.</translation>
    </message>
    <message>
        <source>The picture was loaded, but part of it is damaged:

%1</source>
        <translation>La imagen se cargó, pero una parte está dañada:

%1</translation>
    </message>
</context>
<context>
    <name>mirelo::Form1</name>
    <message>
        <source>Mirelo v0.1 Beta - CS Background Changer</source>
        <translation>Mirelo v0.1 Beta - Fondos para CS</translation>
    </message>
    <message>
        <source>Save to Directory....</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Guardar en...</translation>
    </message>
    <message>
        <source>Last tile written</source>
        <extracomment>Name a screen reader says for the small picture of the last tile written; not shown</extracomment>
        <translation>Última pieza escrita</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>Name a screen reader says for the picture display; not shown</extracomment>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Framing</source>
        <extracomment>Label, at most about 8 characters
----------
Name a screen reader says for the Framing list; not shown</extracomment>
        <translation>Encuadre</translation>
    </message>
    <message>
        <source>Screen</source>
        <extracomment>Label, at most about 7 characters
----------
Name a screen reader says for the Screen list; not shown</extracomment>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Label, at most about 4 characters
----------
Name a screen reader says for the Size list; not shown</extracomment>
        <translation>Tam.</translation>
    </message>
    <message>
        <source>Show the game&apos;s menu</source>
        <extracomment>Check box caption, at most about 24 characters</extracomment>
        <translation>Mostrar el menú del juego</translation>
    </message>
    <message>
        <source>The menu is drawn approximately.</source>
        <extracomment>Label, at most about 32 characters</extracomment>
        <translation>El menú dibujado es aproximado.</translation>
    </message>
    <message>
        <source>Kept backgrounds...</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Fondos conservados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Framing note</source>
        <extracomment>Name a screen reader says for the line about the framing; not shown</extracomment>
        <translation>Nota de encuadre</translation>
    </message>
    <message>
        <source>Save status</source>
        <extracomment>Name a screen reader says for the line that says what the last save did; not shown</extracomment>
        <translation>Estado del guardado</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Name a screen reader says for the progress bar; not shown</extracomment>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Load Image</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>Mirelo - CS Background Changer</source>
        <extracomment>Caption line under the title; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Mirelo - Fondos para CS</translation>
    </message>
    <message>
        <source>Play on cs.mirelo.example</source>
        <extracomment>Second caption line; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Jugar en cs.mirelo.example</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>The clipboard holds no picture. Copy a picture, or a picture file, first.</source>
        <translation>El portapapeles no contiene ninguna imagen. Primero hay que copiar una imagen o un archivo de imagen.</translation>
    </message>
    <message>
        <source>Mirelo reads only pictures on this computer and downloads nothing: &quot;%1&quot; is on the web. Save the picture from the browser first, then load it or drop the file.</source>
        <extracomment>%1 is the web address of the picture that was dropped</extracomment>
        <translation>Mirelo solo lee imágenes de este equipo y no descarga nada: &quot;%1&quot; está en la web. Primero hay que guardar la imagen desde el navegador y después cargarla o arrastrar aquí el archivo.</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Imagen pegada</translation>
    </message>
    <message>
        <source>There is no picture to save yet. Load a picture first with &quot;Load Image&quot;.</source>
        <translation>Todavía no hay ninguna imagen que guardar. Primero hay que cargar una imagen con &quot;Cargar imagen&quot;.</translation>
    </message>
</context>
<context>
    <name>mirelo::FramingChoices</name>
    <message>
        <source>%1 (this screen)</source>
        <extracomment>%1 is a screen shape such as 16:9 or a size such as 2560 × 1440; the list is about 20 characters wide</extracomment>
        <translation>%1 (esta pantalla)</translation>
    </message>
    <message>
        <source>Stretch</source>
        <extracomment>The Framing choices, in a list about 14 characters wide</extracomment>
        <translation>Estirar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>How the picture meets the player&apos;s screen</source>
        <translation>Cómo se adapta la imagen a la pantalla del jugador</translation>
    </message>
    <message>
        <source>Stretch: the whole picture, stretched to the screen&apos;s shape; a picture of another shape looks wider or narrower</source>
        <translation>Estirar: la imagen entera, estirada a la proporción de la pantalla; una imagen de otra proporción se ve más ancha o más estrecha</translation>
    </message>
    <message>
        <source>Fill: the largest part of the picture that has the screen&apos;s shape; drag the picture to choose the part</source>
        <translation>Rellenar: la mayor parte de la imagen que tiene la proporción de la pantalla; se puede arrastrar la imagen para elegir la parte</translation>
    </message>
    <message>
        <source>Fit: the whole picture in its own shape, with black bars to the screen&apos;s shape</source>
        <translation>Ajustar: la imagen entera con su propia proporción, con barras negras hasta la proporción de la pantalla</translation>
    </message>
    <message>
        <source>The shape of the player&apos;s screen: the game stretches its menu background over all of it</source>
        <translation>La proporción de la pantalla del jugador: el juego estira el fondo del menú sobre toda ella</translation>
    </message>
    <message>
        <source>%1 (the game&apos;s layout)</source>
        <extracomment>An entry of the Size list, at most about 30 characters; %1 is a size such as &quot;1920 × 1080&quot;</extracomment>
        <translation>%1 (según el juego)</translation>
    </message>
    <message>
        <source>This background is put together from its tiles, the game&apos;s frame already: it is saved as it is, whatever Framing and Screen say.</source>
        <extracomment>Framing and Screen are the captions of the two choices</extracomment>
        <translation>Este fondo se compone de sus piezas y ya está encuadrado para el juego: se guarda tal cual, sin aplicar Encuadre ni Pantalla.</translation>
    </message>
    <message>
        <source>The part chosen is smaller than the screen: it will look soft.</source>
        <translation>La parte elegida es más pequeña que la pantalla: se verá poco nítida.</translation>
    </message>
    <message>
        <source>%1 (the game, this screen)</source>
        <extracomment>A screen shape (&quot;16:9&quot;) that both the game and the screen Mirelo runs on have</extracomment>
        <translation>%1 (juego, esta pantalla)</translation>
    </message>
    <message>
        <source>%1 (the game)</source>
        <extracomment>A screen shape (&quot;4:3&quot;): that of the resolution the game runs at
----------
An HD size (&quot;1680 × 1050&quot;): the resolution the game runs at</extracomment>
        <translation>%1 (el juego)</translation>
    </message>
</context>
<context>
    <name>mirelo::frmKeptBackgrounds</name>
    <message>
        <source>The original</source>
        <translation>El original</translation>
    </message>
    <message>
        <source>Damaged: it cannot be brought back</source>
        <translation>Dañado: no se puede restaurar</translation>
    </message>
    <message>
        <source>No tiles</source>
        <translation>Sin piezas</translation>
    </message>
    <message>
        <source>1 tile missing</source>
        <translation>Falta 1 pieza</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles missing</source>
        <translation>
            <numerusform>Falta %n pieza</numerusform>
            <numerusform>Faltan %n piezas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile not shown</source>
        <translation>1 pieza sin mostrar</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles not shown</source>
        <translation>
            <numerusform>%n pieza sin mostrar</numerusform>
            <numerusform>%n piezas sin mostrar</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept backgrounds</source>
        <translation>Fondos conservados</translation>
    </message>
    <message>
        <source>Backgrounds of &quot;%1&quot;</source>
        <extracomment>%1 is a folder; the line&apos;s font shrinks to fit</extracomment>
        <translation>Fondos de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Fondos</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Bring back</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Brought back</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Restaurado</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>¿Restaurar el fondo conservado el %1?

A la izquierda, el que está ahora en el juego; a la derecha, el que se restaura. Antes se conserva el que está ahora en el juego, para poder restaurarlo también más adelante.</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1 (the original)?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>¿Restaurar el fondo conservado el %1 (el original)?

A la izquierda, el que está ahora en el juego; a la derecha, el que se restaura. Antes se conserva el que está ahora en el juego, para poder restaurarlo también más adelante.</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Note: Save to your CS Dir</source>
        <translation>Nota: guardar en la carpeta de CS</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
</context>
<context>
    <name>mirelo::frm_FileSelect</name>
    <message>
        <source>Select a Directory to Save to</source>
        <translation>Seleccionar una carpeta donde guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Archivos de imagen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>Información de la imagen</translation>
    </message>
    <message>
        <source>Resize notice</source>
        <translation>Aviso de cambio de tamaño</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Leyendo la imagen</translation>
    </message>
    <message>
        <source>Image will be Re-sized</source>
        <translation>La imagen se redimensionará</translation>
    </message>
</context>
</TS>
