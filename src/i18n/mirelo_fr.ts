<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>app</name>
    <message>
        <source>Turns a picture into the Counter-Strike menu background.</source>
        <translation>Transforme une image en fond du menu de Counter-Strike.</translation>
    </message>
    <message>
        <source>The picture to start with, loaded as &quot;Load Image&quot; does.</source>
        <translation>L&apos;image de départ, chargée comme le fait «&#xa0;Charger une image&#xa0;».</translation>
    </message>
</context>
<context>
    <name>background</name>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>un dossier du même nom occupe la place</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>son dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Cannot write the HD background: no picture has been loaded. Load a picture first.</source>
        <translation>Impossible d&apos;écrire le fond HD&#xa0;: aucune image n&apos;a été chargée. Chargez d&apos;abord une image.</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is missing.</source>
        <translation>Impossible de lire le fond dans &quot;%1&quot;&#xa0;: la tuile &quot;%2&quot; est manquante.</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is %3 × %4 pixels, not %5 × %6.</source>
        <translation>Impossible de lire le fond dans &quot;%1&quot;&#xa0;: la tuile &quot;%2&quot; fait %3 × %4 pixels, et non %5 × %6.</translation>
    </message>
    <message>
        <source>Cannot write the background: no picture has been loaded. Load a picture first.</source>
        <translation>Impossible d&apos;écrire le fond&#xa0;: aucune image n&apos;a été chargée. Chargez d&apos;abord une image.</translation>
    </message>
    <message>
        <source>Cannot write the background: the picture is %1 × %2 pixels, not 800 × 600.</source>
        <translation>Impossible d&apos;écrire le fond&#xa0;: l&apos;image fait %1 × %2 pixels, et non 800 × 600.</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>Fond enregistré dans &quot;%1&quot; à %2&#x202f;; aucun fond précédent de ce dossier n&apos;est conservé.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; the background it replaced is kept: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>Fond enregistré dans &quot;%1&quot; à %2&#x202f;; le fond remplacé est conservé&#xa0;: «&#xa0;Fonds conservés…&#xa0;» permet de le restaurer.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>Fond conservé restauré dans &quot;%1&quot; à %2&#x202f;; aucun fond précédent de ce dossier n&apos;est conservé.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; the one it replaced is kept too: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>Fond conservé restauré dans &quot;%1&quot; à %2&#x202f;; le fond remplacé est conservé lui aussi&#xa0;: «&#xa0;Fonds conservés…&#xa0;» permet de le restaurer.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>Fond HD de Mirelo retiré du jeu de &quot;%1&quot; à %2&#x202f;; aucun fond précédent de ce dossier n&apos;est conservé.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; the files it changed are kept: &quot;Kept backgrounds...&quot; brings them back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>Fond HD de Mirelo retiré du jeu de &quot;%1&quot; à %2&#x202f;; les fichiers modifiés sont conservés&#xa0;: «&#xa0;Fonds conservés…&#xa0;» permet de les restaurer.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Fond enregistré dans &quot;%1&quot;&#x202f;; aucun fond précédent de ce dossier n&apos;est conservé.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; the background it replaced is kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Fond enregistré dans &quot;%1&quot;&#x202f;; le fond remplacé est conservé&#xa0;: &apos;mirelo-export --restore &quot;%1&quot;&apos; permet de le restaurer.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Fond conservé restauré dans &quot;%1&quot;&#x202f;; aucun fond précédent de ce dossier n&apos;est conservé.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; the one it replaced is kept too: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Fond conservé restauré dans &quot;%1&quot;&#x202f;; le fond remplacé est conservé lui aussi&#xa0;: &apos;mirelo-export --restore &quot;%1&quot;&apos; permet de le restaurer.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Fond HD de Mirelo retiré du jeu de &quot;%1&quot;&#x202f;; aucun fond précédent de ce dossier n&apos;est conservé.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; the files it changed are kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings them back.</source>
        <translation>Fond HD de Mirelo retiré du jeu de &quot;%1&quot;&#x202f;; les fichiers modifiés sont conservés&#xa0;: &apos;mirelo-export --restore &quot;%1&quot;&apos; permet de les restaurer.</translation>
    </message>
    <message>
        <source>Another save into &quot;%1&quot; is under way, so nothing was written. Try again once it has ended.</source>
        <translation>Un autre enregistrement dans &quot;%1&quot; est en cours&#x202f;; rien n&apos;a donc été écrit. Réessayez une fois qu&apos;il sera terminé.</translation>
    </message>
    <message>
        <source>Cannot make the lock file &quot;%1&quot; that keeps two saves apart, so nothing was written.</source>
        <translation>Impossible de créer le fichier de verrou &quot;%1&quot; qui empêche deux enregistrements simultanés&#x202f;; rien n&apos;a donc été écrit.</translation>
    </message>
    <message>
        <source>Cannot write the HD background into &quot;%1&quot;: it goes only into a Counter-Strike game&apos;s cstrike/resource/background folder. Nothing was written.</source>
        <translation>Impossible d&apos;écrire le fond HD dans &quot;%1&quot;&#xa0;: il ne peut aller que dans le dossier cstrike/resource/background d&apos;un jeu Counter-Strike. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game&apos;s background folder, so it has no HD background to take out. Nothing was changed.</source>
        <translation>&quot;%1&quot; n&apos;est pas le dossier du fond d&apos;un jeu Counter-Strike, il n&apos;y a donc aucun fond HD à retirer. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty.</source>
        <translation>&quot;%1&quot; est vide.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 × %3 pixels, not %4 × %5.</source>
        <translation>&quot;%1&quot; fait %2 × %3 pixels, et non %4 × %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture of %2 × %3 pixels.</source>
        <translation>&quot;%1&quot; n&apos;est pas une image de %2 × %3 pixels.</translation>
    </message>
    <message>
        <source>Now in the game</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Actuellement dans le jeu</translation>
    </message>
    <message>
        <source>The kept set &quot;%1&quot; has no readable list of its files.</source>
        <translation>La copie conservée &quot;%1&quot; n&apos;a pas de liste lisible de ses fichiers.</translation>
    </message>
    <message>
        <source>The kept file &quot;%1&quot; is gone.</source>
        <translation>Le fichier conservé &quot;%1&quot; a disparu.</translation>
    </message>
    <message>
        <source>Cannot read the kept file &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire le fichier conservé &quot;%1&quot;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot keep a copy of the background in &quot;%1&quot; before replacing it: &quot;%2&quot;: %3. Nothing was replaced.</source>
        <translation>Impossible de conserver une copie du fond de &quot;%1&quot; avant de le remplacer&#xa0;: &quot;%2&quot;&#xa0;: %3. Rien n&apos;a été remplacé.</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>il n&apos;y a pas de dossier de données</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>the kept set cannot be put in place</source>
        <translation>la copie conservée ne peut pas être mise en place</translation>
    </message>
    <message>
        <source>Nothing has been kept for &quot;%1&quot; yet, so there is nothing to put back. The folder was left as it is.</source>
        <translation>Rien n&apos;a encore été conservé pour &quot;%1&quot;, il n&apos;y a donc rien à restaurer. Le dossier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 A copy of it is kept before it is replaced, so nothing was replaced.</source>
        <extracomment>%1 is the sentence that says which file cannot be read and why</extracomment>
        <translation>%1 Une copie en est conservée avant tout remplacement&#x202f;; rien n&apos;a donc été remplacé.</translation>
    </message>
    <message>
        <source>The background kept on %1 cannot be put back, because it is damaged: %2 The folder &quot;%3&quot; was left as it is.</source>
        <translation>Le fond conservé le %1 ne peut pas être restauré, car il est endommagé&#xa0;: %2 Le dossier &quot;%3&quot; a été laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>base</name>
    <message>
        <source>the system could not put the file on the disk</source>
        <translation>le système n&apos;a pas pu écrire le fichier sur le disque</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Le fichier est introuvable</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>Not a picture Mirelo reads</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Pas une image lisible par Mirelo</translation>
    </message>
    <message>
        <source>A kind Mirelo cannot read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Format que Mirelo ne lit pas</translation>
    </message>
    <message>
        <source>The file is damaged</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Le fichier est endommagé</translation>
    </message>
    <message>
        <source>The picture is too large</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>L&apos;image est trop grande</translation>
    </message>
    <message>
        <source>Not enough memory to read it</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Mémoire insuffisante pour la lire</translation>
    </message>
    <message>
        <source>This is a folder</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Le fichier est vide</translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;the file does not exist&quot;</extracomment>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;a folder of that name is in the way&quot;</extracomment>
        <translation>Impossible d&apos;écrire &quot;%1&quot;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two items of a longer list; %2 is the next item</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;a, b and c&quot;; %1 holds every item before the last</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 lists three items, %n is how many more there are: &quot;a, b, c and 4 more&quot;</extracomment>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>FileName: %1</source>
        <translation>Nom du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>Largeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Hauteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>BPP: %1</source>
        <translation>BPP&#xa0;: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Format&#xa0;: %1</translation>
    </message>
    <message>
        <source>FileSize %1</source>
        <translation>Taille du fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>ResUnits: %1</source>
        <translation>Unité de résolution&#xa0;: %1</translation>
    </message>
    <message>
        <source>ResX: %1</source>
        <translation>RésX&#xa0;: %1</translation>
    </message>
    <message>
        <source>ResY: %1</source>
        <translation>RésY&#xa0;: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>&quot;%1&quot; holds a whole background, which is the game&apos;s frame already: --frame, --screen and --focus do not apply to it and are ignored.</source>
        <translation>&quot;%1&quot; contient un fond complet, qui est déjà cadré pour le jeu&#xa0;: --frame, --screen et --focus ne s&apos;y appliquent pas et sont ignorés.</translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3 tuiles sur 12, %n fichier du fond HD, l&apos;original, conservé définitivement
</numerusform>
            <numerusform>  %1  %2  %3 tuiles sur 12, %n fichiers du fond HD, l&apos;original, conservé définitivement
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3 tuiles sur 12, %n fichier du fond HD
</numerusform>
            <numerusform>  %1  %2  %3 tuiles sur 12, %n fichiers du fond HD
</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3 tuiles sur 12, l&apos;original, conservé définitivement
</translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3 tuiles sur 12
</translation>
    </message>
    <message>
        <source>the preview cannot draw text here.</source>
        <translation>l&apos;aperçu ne peut pas dessiner de texte ici.</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>l&apos;image ne peut pas être encodée</translation>
    </message>
    <message>
        <source>The preview &quot;%1&quot; cannot be written: %2.</source>
        <translation>Impossible d&apos;écrire l&apos;aperçu &quot;%1&quot;&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Kept for %1 in %2:
</source>
        <translation>Copies conservées pour %1 dans %2&#xa0;:
</translation>
    </message>
    <message>
        <source>  nothing yet
</source>
        <translation>  rien pour l&apos;instant
</translation>
    </message>
    <message>
        <source>The game of &quot;%1&quot; has no HD background of Mirelo&apos;s to take out; nothing was changed.
</source>
        <translation>Le jeu de &quot;%1&quot; n&apos;a aucun fond HD de Mirelo à retirer&#x202f;; rien n&apos;a été modifié.
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>A warning printed after the program&apos;s name; %1 is what is wrong</extracomment>
        <translation>avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>A note printed after the program&apos;s name</extracomment>
        <translation>remarque&#xa0;: %1</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>erreur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Try &apos;mirelo-export --help&apos; for more information.</source>
        <translation>Saisissez &apos;mirelo-export --help&apos; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be combined with another action</source>
        <translation>&apos;%1&apos; ne peut pas être combiné avec une autre action</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option &apos;%1&apos; exige une valeur</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--game&apos; needs a DIR</source>
        <translation>l&apos;option &apos;--game&apos; exige un DIR</translation>
    </message>
    <message>
        <source>option &apos;--preview&apos; needs a FILE</source>
        <translation>l&apos;option &apos;--preview&apos; exige un FILE</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;--hd&apos;: expected WxH in whole numbers, at least 640x480, or off</source>
        <translation>valeur &apos;%1&apos; invalide pour l&apos;option &apos;--hd&apos;&#xa0;: WxH attendu en nombres entiers, au moins 640x480, ou off</translation>
    </message>
    <message>
        <source>expected stretch, fill or fit</source>
        <translation>valeur attendue&#xa0;: stretch, fill ou fit</translation>
    </message>
    <message>
        <source>expected W:H in whole numbers, from 1:4 to 4:1</source>
        <translation>valeur attendue&#xa0;: W:H en nombres entiers, de 1:4 à 4:1</translation>
    </message>
    <message>
        <source>expected a number from 1 to 8</source>
        <translation>valeur attendue&#xa0;: un nombre de 1 à 8</translation>
    </message>
    <message>
        <source>expected X,Y, each from 0 to 1</source>
        <translation>valeur attendue&#xa0;: X,Y, chacun de 0 à 1</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;: %3</source>
        <translation>valeur &apos;%1&apos; invalide pour l&apos;option &apos;%2&apos;&#xa0;: %3</translation>
    </message>
    <message>
        <source>&apos;--focus&apos; needs &apos;--frame fill&apos;: only fill centres on a point</source>
        <translation>&apos;--focus&apos; exige &apos;--frame fill&apos;&#xa0;: seul fill se centre sur un point</translation>
    </message>
    <message>
        <source>&apos;--zoom&apos; needs &apos;--frame fill&apos;: only fill zooms into the picture</source>
        <translation>&apos;--zoom&apos; exige &apos;--frame fill&apos;&#xa0;: seul fill zoome dans l&apos;image</translation>
    </message>
    <message>
        <source>&apos;--screen %1&apos; disagrees with &apos;--hd %2&apos;, whose shape it is</source>
        <translation>&apos;--screen %1&apos; ne correspond pas au format de &apos;--hd %2&apos;</translation>
    </message>
    <message>
        <source>&apos;--list-games&apos; takes no names and no other option</source>
        <translation>&apos;--list-games&apos; n&apos;accepte ni nom ni autre option</translation>
    </message>
    <message numerus="yes">
        <source>expected a PICTURE and at most one FOLDER, got %n name(s)</source>
        <translation>
            <numerusform>PICTURE et au plus un FOLDER attendus, %n nom donné</numerusform>
            <numerusform>PICTURE et au plus un FOLDER attendus, %n noms donnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;--hd off&apos; takes at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>&apos;--hd off&apos; accepte au plus un FOLDER, %n nom donné</numerusform>
            <numerusform>&apos;--hd off&apos; accepte au plus un FOLDER, %n noms donnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>au plus un FOLDER attendu, %n nom donné</numerusform>
            <numerusform>au plus un FOLDER attendu, %n noms donnés</numerusform>
        </translation>
    </message>
    <message>
        <source>name either a FOLDER or the game with &apos;--game&apos;, not both</source>
        <translation>indiquez soit un FOLDER, soit le jeu avec &apos;--game&apos;, mais pas les deux</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game folder: name the cstrike folder that holds liblist.gam, or the Half-Life folder above it.</source>
        <translation>&quot;%1&quot; n&apos;est pas un dossier de jeu Counter-Strike&#xa0;: indiquez le dossier cstrike qui contient liblist.gam, ou le dossier Half-Life au-dessus.</translation>
    </message>
    <message>
        <source>%1
Name the FOLDER, or the game folder with --game DIR.</source>
        <extracomment>%1 says that no game was found and where it was looked for</extracomment>
        <translation>%1
Indiquez le FOLDER, ou le dossier du jeu avec --game DIR.</translation>
    </message>
    <message>
        <source>&apos;--hd&apos; needs a game, and &quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it. Nothing was written.</source>
        <translation>&apos;--hd&apos; exige un jeu, et &quot;%1&quot; ne se trouve dans aucune installation de Counter-Strike&#xa0;: il n&apos;y a aucun dossier cstrike contenant liblist.gam à l&apos;intérieur ni au-dessus. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>no Counter-Strike installation found. Steam was looked for in:
  %1</source>
        <translation>aucune installation de Counter-Strike trouvée. Steam a été cherché dans&#xa0;:
  %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it.</source>
        <translation>&quot;%1&quot; ne se trouve dans aucune installation de Counter-Strike&#xa0;: il n&apos;y a aucun dossier cstrike contenant liblist.gam à l&apos;intérieur ni au-dessus.</translation>
    </message>
    <message>
        <source>Framed for a %1 screen: the game in &quot;%2&quot; runs at %3 × %4 (%5, &quot;%6&quot;). --screen W:H frames for another.</source>
        <extracomment>%1 a screen shape (&quot;16:10&quot;), %2 a folder, %3 × %4 the resolution, %5 where it was read (&quot;the game&apos;s settings&quot;, &quot;the launch options&quot;), %6 the file</extracomment>
        <translation>Cadré pour un écran %1&#xa0;: le jeu de &quot;%2&quot; tourne en %3 × %4 (%5, &quot;%6&quot;). --screen W:H cadre pour un autre.</translation>
    </message>
    <message>
        <source>Framed for a 4:3 screen: the resolution the game in &quot;%1&quot; runs at is not known. --screen W:H names the player&apos;s.</source>
        <translation>Cadré pour un écran 4:3&#xa0;: la résolution à laquelle tourne le jeu de &quot;%1&quot; est inconnue. --screen W:H indique le format de l&apos;écran du joueur.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Counter-Strike installations; this works on the first, &quot;%1&quot; (%2). Name another with --game DIR (--list-games lists them).</source>
        <translation>
            <numerusform>%n installation de Counter-Strike trouvée&#x202f;; Mirelo utilise la première, &quot;%1&quot; (%2). Indiquez-en une autre avec --game DIR (--list-games les liste).</numerusform>
            <numerusform>%n installations de Counter-Strike trouvées&#x202f;; Mirelo utilise la première, &quot;%1&quot; (%2). Indiquez-en une autre avec --game DIR (--list-games les liste).</numerusform>
        </translation>
    </message>
    <message>
        <source>Xash3D FWGS was looked for in:
  %1</source>
        <translation>Xash3D FWGS a été cherché dans&#xa0;:
  %1</translation>
    </message>
    <message>
        <source>Wine prefixes looked in:
  %1</source>
        <translation>Préfixes Wine examinés&#xa0;:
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
        <translation>Usage&#xa0;: mirelo-export [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
        mirelo-export [FRAMING] [--game DIR] [--quiet] [--] FOLDER_WITH_TILES [FOLDER]
        mirelo-export --hd WxH [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
        mirelo-export --hd off [--game DIR] [--quiet] [FOLDER]
        mirelo-export --check | --restore | --restore-original | --backups [--game DIR] [FOLDER]
        mirelo-export --preview FILE.png [--hd WxH] [FRAMING] [--game DIR] [--] PICTURE [FOLDER]
        mirelo-export --list-games
Écrit dans FOLDER les douze tuiles du fond du menu de Counter-Strike
(800_&lt;row&gt;_&lt;column&gt;_loading.tga) tirées de PICTURE, toutes ou aucune. Une image qui ne fait pas
800 x 600 pixels est d&apos;abord cadrée à cette taille (étirée, sauf si --frame en décide
autrement)&#x202f;; un dossier qui contient les douze tuiles est lu comme l&apos;image qu&apos;elles forment.
Les fichiers de ces noms sont remplacés&#x202f;; aucun autre fichier de FOLDER n&apos;est touché, et les
fichiers qu&apos;un enregistrement remplace sont d&apos;abord conservés dans le dossier de données de
Mirelo. Sans FOLDER, les tuiles vont dans cstrike/resource/background de la première
installation de Counter-Strike trouvée (celle de Steam, puis celle de Xash3D FWGS, puis celles
sous Wine&#x202f;; le dossier est créé s&apos;il n&apos;existe pas). Un enregistrement ou une restauration
affiche sur la sortie standard une ligne qui nomme le dossier (sauf avec --quiet). Ensuite, ce
qui empêcherait le jeu d&apos;afficher les tuiles est signalé sur la sortie d&apos;erreur par des lignes
commençant par &apos;mirelo-export: avertissement&#xa0;:&apos;, tout comme les dégâts avec lesquels l&apos;image a
été chargée. Un dossier de tuiles est déjà cadré pour le jeu&#xa0;: FRAMING ne s&apos;y applique pas.

FRAMING&#xa0;: le jeu étire son cadre de 800 x 600 sur tout l&apos;écran&#x202f;; le cadre est fait pour le
format de l&apos;écran du joueur, afin que l&apos;image y garde ses proportions&#xa0;:
  --frame stretch     toute l&apos;image, sans garder ses proportions (par défaut)
  --frame fill        la plus grande partie de l&apos;image qui a le format de l&apos;écran
  --frame fit         toute l&apos;image, avec des bandes noires jusqu&apos;au format de l&apos;écran
  --screen W:H        le format de l&apos;écran, de 1:4 à 4:1 (par défaut&#xa0;: le format de la
                      résolution à laquelle tourne le jeu, quand ses fichiers l&apos;indiquent&#x202f;;
                      sinon 4:3)
  --focus X,Y         le point sur lequel fill se centre, en fractions de la largeur et de la
                      hauteur de l&apos;image, 0,0 en haut à gauche (par défaut 0.5,0.5)&#x202f;;
                      seulement avec --frame fill
  --zoom Z            le grossissement de fill dans l&apos;image, de 1 (sa plus grande partie au
                      format de l&apos;écran) à 8 (une partie 8 fois moins large et moins
                      haute), autour du point de --focus&#x202f;; décimales admises&#x202f;;
                      seulement avec --frame fill

HD&#xa0;: le jeu dessine un fond net en haute résolution quand le liblist.gam de cstrike indique
hd_background &quot;1&quot;&#xa0;:
  --hd WxH            écrire aussi le fond HD de Mirelo pour un écran de W x H (le format de
                      l&apos;écran est alors W:H&#x202f;; au moins 640x480&#x202f;; au-delà de 3840x1600, la plus
                      grande taille de ce format qui y tient)&#xa0;: ses tuiles
                      mirelo_hd_&lt;row&gt;_&lt;column&gt;.tga à côté des douze,
                      cstrike/resource/HD_BackgroundLayout.txt et
                      HD_BackgroundLoadingLayout.txt, ainsi que l&apos;indicateur dans liblist.gam,
                      en un seul enregistrement, conservé d&apos;abord comme tout enregistrement.
                      Exige un jeu&#xa0;: celui qui a été trouvé, --game, ou un FOLDER situé dans un
                      jeu&#x202f;; les fichiers vont dans ce jeu. Tant que le fond HD de Mirelo est en
                      vigueur, chaque enregistrement l&apos;écrit aussi.
  --hd off            retirer le fond HD de Mirelo et la ligne de l&apos;indicateur, conservés
                      d&apos;abord (une ligne sur la sortie standard l&apos;indique, comme après un
                      enregistrement)

  --game DIR          le jeu dans lequel écrire (ou sur lequel agir)&#xa0;: un dossier cstrike qui
                      contient liblist.gam, ou le dossier Half-Life (ou Xash3D FWGS) au-dessus,
                      de Steam, de Xash3D FWGS, de Wine ou une copie autonome
  --list-games        afficher chaque installation trouvée, une par ligne&#xa0;: son dossier
                      cstrike, son type et la résolution à laquelle elle tourne (WxH, ou
                      unknown), séparés par des tabulations
  --check             ne rien écrire&#x202f;; vérifier FOLDER (ou le dossier du fond du jeu)
  --restore           restaurer les fichiers que le dernier enregistrement dans FOLDER a
                      remplacés
  --restore-original  restaurer les tout premiers fichiers conservés pour FOLDER
  --backups           lister les copies conservées pour FOLDER, de la plus récente à la plus
                      ancienne
  --quiet             ne rien afficher sur la sortie standard après un enregistrement ou une
                      restauration, ni la note sur l&apos;écran pour lequel le cadre a été fait
  --preview FILE.png  n&apos;écrire aucune tuile&#x202f;; écrire l&apos;écran du joueur (au format de --screen,
                      1920 pixels de large&#x202f;; avec --hd WxH, W x H pixels et le fond HD) tel
                      qu&apos;un enregistrement le rendrait, avec le menu principal du jeu dessiné
                      par-dessus l&apos;image, sous forme d&apos;image PNG&#xa0;: le menu du jeu dans lequel
                      se trouve FOLDER, sinon celui de --game DIR, sinon celui du jeu trouvé,
                      sinon le menu par défaut
  --help              afficher cette aide et quitter
  --version           afficher la version et quitter
  --                  traiter chaque argument suivant comme un nom, même s&apos;il commence par
                      un tiret
Une option qui prend une valeur la prend dans l&apos;argument suivant ou après &apos;=&apos; (--frame=fill).

Code de retour&#xa0;: 0 écrit (ou vérifié, ou listé)&#x202f;; 1 échec sur l&apos;image ou le dossier, aucun jeu
trouvé, le jeu ne peut pas dessiner le fond HD demandé, ou rien de conservé à restaurer&#x202f;;
2 mauvaise utilisation. Les avertissements ne le modifient pas.
</translation>
    </message>
</context>
<context>
    <name>framing</name>
    <message>
        <source>This picture is %1 and the screen %2: Stretch widens it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Image %1, écran %2&#xa0;: Étirer l&apos;élargit&#x202f;; Remplir ou Ajuster gardent ses proportions</translation>
    </message>
    <message>
        <source>This picture is %1 and the screen %2: Stretch narrows it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Image %1, écran %2&#xa0;: Étirer la rétrécit&#x202f;; Remplir ou Ajuster gardent ses proportions</translation>
    </message>
</context>
<context>
    <name>frmKeptBackgrounds</name>
    <message>
        <source>Nothing has been kept for this folder yet. Every save keeps the background it replaces, and it is listed here.</source>
        <translation>Rien n&apos;a encore été conservé pour ce dossier. Chaque enregistrement conserve le fond qu&apos;il remplace, qui apparaît alors ici.</translation>
    </message>
</context>
<context>
    <name>frmSaveImage</name>
    <message>
        <source>Select a dir to output your background file to. For the background to be displayed it must be saved to (or copied to) the CS sub dir resource\background. eg c:\Program Files\steam\steamApp\&lt;your_email&gt;\counter-strike \cstrike\resource\background  NOTE: The current background file WILL be overwritten without wanring.</source>
        <extracomment>The save dialog&apos;s instructions, shown in a box of about 30 characters by 10 lines</extracomment>
        <translation>Choisissez un dossier où enregistrer votre fichier de fond. Pour que le fond s&apos;affiche, il doit être enregistré (ou copié) dans le sous-dossier resource\background de CS, par ex. c:\Program Files\steam\steamApp\&lt;votre_email&gt;\counter-strike \cstrike\resource\background  REMARQUE&#xa0;: le fichier de fond actuel SERA écrasé sans avertissement.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>Il se peut que le menu principal n&apos;affiche pas le nouveau fond exactement tel qu&apos;il est cadré&#xa0;: sa disposition &quot;%1&quot; mélange les modes de dessin, certaines tuiles &quot;scaled&quot; et d&apos;autres non, et Mirelo cadre l&apos;image selon le mode de la plupart d&apos;entre elles (étirée sur l&apos;écran).</translation>
    </message>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>Il se peut que le menu principal n&apos;affiche pas le nouveau fond exactement tel qu&apos;il est cadré&#xa0;: sa disposition &quot;%1&quot; mélange les modes de dessin, certaines tuiles &quot;scaled&quot; et d&apos;autres non, et Mirelo cadre l&apos;image selon le mode de la plupart d&apos;entre elles (couvrant l&apos;écran).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>Il se peut que l&apos;écran de chargement n&apos;affiche pas le nouveau fond exactement tel qu&apos;il est cadré&#xa0;: sa disposition &quot;%1&quot; mélange les modes de dessin, certaines tuiles &quot;scaled&quot; et d&apos;autres non, et Mirelo cadre l&apos;image selon le mode de la plupart d&apos;entre elles (étirée sur l&apos;écran).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>Il se peut que l&apos;écran de chargement n&apos;affiche pas le nouveau fond exactement tel qu&apos;il est cadré&#xa0;: sa disposition &quot;%1&quot; mélange les modes de dessin, certaines tuiles &quot;scaled&quot; et d&apos;autres non, et Mirelo cadre l&apos;image selon le mode de la plupart d&apos;entre elles (couvrant l&apos;écran).</translation>
    </message>
    <message>
        <source>The game has no layout for it: neither &quot;%1&quot; nor &quot;%2&quot; exists.</source>
        <translation>Le jeu n&apos;a aucune disposition pour celui-ci&#xa0;: ni &quot;%1&quot; ni &quot;%2&quot; n&apos;existe.</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>Sa disposition &quot;%1&quot; ne peut pas être lue (%2).</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; does not draw the saved tiles at their places: %2.</source>
        <translation>Sa disposition &quot;%1&quot; ne dessine pas les tuiles enregistrées à leur place&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 Mirelo never changes the files in valve; a standard layout saved as &quot;%2&quot; would be read in its place.</source>
        <extracomment>%1 says what the layout file does wrong; %2 is the path a standard layout would take</extracomment>
        <translation>%1 Mirelo ne modifie jamais les fichiers de valve&#x202f;; une disposition standard enregistrée sous &quot;%2&quot; serait lue à sa place.</translation>
    </message>
    <message>
        <source>The main menu will not show the new background; the loading screen will. %1</source>
        <translation>Le menu principal n&apos;affichera pas le nouveau fond&#x202f;; l&apos;écran de chargement, lui, l&apos;affichera. %1</translation>
    </message>
    <message>
        <source>The main menu will not show the new background. %1</source>
        <translation>Le menu principal n&apos;affichera pas le nouveau fond. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background; the loading screen will. %1</source>
        <translation>Le menu principal risque de ne pas afficher le nouveau fond&#x202f;; l&apos;écran de chargement, lui, l&apos;affichera. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background. %1</source>
        <translation>Le menu principal risque de ne pas afficher le nouveau fond. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background; the main menu will. %1</source>
        <translation>L&apos;écran de chargement n&apos;affichera pas le nouveau fond&#x202f;; le menu principal, lui, l&apos;affichera. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background. %1</source>
        <translation>L&apos;écran de chargement n&apos;affichera pas le nouveau fond. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background; the main menu will. %1</source>
        <translation>L&apos;écran de chargement risque de ne pas afficher le nouveau fond&#x202f;; le menu principal, lui, l&apos;affichera. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background. %1</source>
        <translation>L&apos;écran de chargement risque de ne pas afficher le nouveau fond. %1</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show a tile from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds a tile of the same name (%2).</source>
        <extracomment>%1 is a folder of the game, %2 the tile&apos;s file name</extracomment>
        <translation>Le menu principal et l&apos;écran de chargement afficheront une tuile de &quot;%1&quot; à la place de celle du nouveau fond&#xa0;: le jeu cherche dans ce dossier avant cstrike, et celui-ci contient une tuile du même nom (%2).</translation>
    </message>
    <message numerus="yes">
        <source>The main menu and the loading screen will show %n tiles from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds %n tiles of the same names (%2).</source>
        <extracomment>%1 is a folder of the game, %2 lists the tiles&apos; file names</extracomment>
        <translation>
            <numerusform>Le menu principal et l&apos;écran de chargement afficheront %n tuile de &quot;%1&quot; à la place de celle du nouveau fond&#xa0;: le jeu cherche dans ce dossier avant cstrike, et celui-ci contient %n tuile du même nom (%2).</numerusform>
            <numerusform>Le menu principal et l&apos;écran de chargement afficheront %n tuiles de &quot;%1&quot; à la place de celles du nouveau fond&#xa0;: le jeu cherche dans ce dossier avant cstrike, et celui-ci contient %n tuiles portant les mêmes noms (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The game will not show the new background: it was saved into &quot;%1&quot;, but this game reads its menu background from &quot;%2&quot;.</source>
        <translation>Le jeu n&apos;affichera pas le nouveau fond&#xa0;: il a été enregistré dans &quot;%1&quot;, mais ce jeu lit le fond de son menu dans &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 Whether the game uses its HD layouts is not known.</source>
        <extracomment>%1 says why liblist.gam cannot be read</extracomment>
        <translation>%1 On ignore si le jeu utilise ses dispositions HD.</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show Half-Life&apos;s own picture from &quot;%1&quot;, not the new background: cstrike&apos;s liblist.gam turns the high-resolution background on (hd_background &quot;1&quot;), and cstrike has no high-resolution layout of its own.</source>
        <translation>Le menu principal et l&apos;écran de chargement afficheront l&apos;image propre à Half-Life tirée de &quot;%1&quot;, et non le nouveau fond&#xa0;: le liblist.gam de cstrike active le fond en haute résolution (hd_background &quot;1&quot;), et cstrike n&apos;a pas de disposition en haute résolution qui lui soit propre.</translation>
    </message>
    <message>
        <source>%1 The HD background needs it changed, so nothing was written.</source>
        <extracomment>%1 says why liblist.gam cannot be read or changed</extracomment>
        <translation>%1 Le fond HD exige de modifier ce fichier&#x202f;; rien n&apos;a donc été écrit.</translation>
    </message>
    <message>
        <source>The game draws HD backgrounds of at most %1 × %2 pixels, so the HD background is made at %3 × %4 for the %5 × %6 screen; the game scales it up.</source>
        <translation>Le jeu dessine des fonds HD de %1 × %2 pixels au plus&#x202f;; le fond HD est donc créé en %3 × %4 pour l&apos;écran de %5 × %6, et le jeu l&apos;agrandit.</translation>
    </message>
    <message>
        <source>a copy outside Steam</source>
        <translation>une copie hors de Steam</translation>
    </message>
    <message>
        <source>Wine (prefix %1)</source>
        <translation>Wine (préfixe %1)</translation>
    </message>
    <message>
        <source>an older Half-Life engine</source>
        <translation>un moteur de Half-Life plus ancien</translation>
    </message>
    <message>
        <source>Half-Life&apos;s engine</source>
        <translation>le moteur de Half-Life</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no &quot;libraryfolders&quot; block.</source>
        <translation>&quot;%1&quot; ignoré&#xa0;: il ne contient aucun bloc &quot;libraryfolders&quot;.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: a file of that name is in the way.</source>
        <translation>Impossible de créer le dossier &quot;%1&quot;&#xa0;: un fichier du même nom occupe la place.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Impossible de créer le dossier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>it is laid out for %1, not 800 × 600</source>
        <translation>elle est prévue pour %1, et non pour 800 × 600</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <extracomment>A file the layout draws: %1 is its path in the game, %2 and %3 where its top left corner is</extracomment>
        <translation>%1 en %2 %3</translation>
    </message>
    <message>
        <source>%1 a second time</source>
        <extracomment>%1 is a tile&apos;s path in the game, drawn twice by the layout</extracomment>
        <translation>%1 une deuxième fois</translation>
    </message>
    <message>
        <source>it draws no tiles at all</source>
        <translation>elle ne dessine aucune tuile</translation>
    </message>
    <message>
        <source>it draws %1 instead</source>
        <translation>elle dessine %1 à la place</translation>
    </message>
    <message>
        <source>it leaves out %1</source>
        <translation>elle omet %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two things wrong with a layout file, each a clause such as &quot;it draws no tiles at all&quot;</extracomment>
        <translation>%1&#x202f;; %2</translation>
    </message>
    <message>
        <source>every backup name is taken</source>
        <translation>tous les noms de copie sont déjà pris</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A file&apos;s path in quotes, as the language quotes a path in a sentence</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old file as %2. Replace it?</source>
        <extracomment>%1 is a layout file&apos;s path, %2 the name its old content is kept under</extracomment>
        <translation>Mirelo peut remplacer %1 par la disposition standard, qui dessine les douze tuiles à leur place, et conserver l&apos;ancien fichier sous le nom %2. Le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old files as %2. Replace them?</source>
        <extracomment>%1 lists layout files, %2 the names their old contents are kept under, in the same order</extracomment>
        <translation>Mirelo peut remplacer %1 par la disposition standard, qui dessine les douze tuiles à leur place, et conserver les anciens fichiers sous les noms %2. Les remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>Impossible de conserver une copie de &quot;%1&quot;&#xa0;: %2. Il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>Impossible de remplacer &quot;%1&quot;&#xa0;: %2. Il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>the launch options</source>
        <extracomment>Where the game&apos;s resolution was read</extracomment>
        <translation>les options de lancement</translation>
    </message>
    <message>
        <source>the game&apos;s settings</source>
        <translation>les paramètres du jeu</translation>
    </message>
    <message>
        <source>the launch options and the game&apos;s settings</source>
        <translation>les options de lancement et les paramètres du jeu</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; ignoré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1 MiB</translation>
    </message>
    <message>
        <source>line %1 holds binary data, not text</source>
        <translation>la ligne %1 contient des données binaires, et non du texte</translation>
    </message>
    <message>
        <source>it ends inside a quoted string that starts on line %1</source>
        <translation>il se termine dans une chaîne entre guillemets commencée à la ligne %1</translation>
    </message>
    <message>
        <source>it ends before the block &quot;%1&quot; opened on line %2 is closed</source>
        <translation>il se termine avant la fermeture du bloc &quot;%1&quot; ouvert à la ligne %2</translation>
    </message>
    <message>
        <source>line %1 has a &quot;}&quot; that closes no block</source>
        <translation>la ligne %1 contient une accolade &quot;}&quot; qui ne ferme aucun bloc</translation>
    </message>
    <message>
        <source>line %1 opens a block that has no name</source>
        <translation>la ligne %1 ouvre un bloc sans nom</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; on line %2 has no value</source>
        <translation>la clé &quot;%1&quot; à la ligne %2 n&apos;a pas de valeur</translation>
    </message>
    <message>
        <source>it ends in the middle of a UTF-16 character</source>
        <translation>il se termine au milieu d&apos;un caractère UTF-16</translation>
    </message>
    <message>
        <source>it is not UTF-16 text</source>
        <translation>ce n&apos;est pas du texte UTF-16</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n seconds: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>Recherche du jeu dans &quot;%1&quot; arrêtée après %n seconde&#xa0;: ce dossier contient plus que ce que Mirelo parcourt. Si une copie du jeu s&apos;y trouve, indiquez-la directement.</numerusform>
            <numerusform>Recherche du jeu dans &quot;%1&quot; arrêtée après %n secondes&#xa0;: ce dossier contient plus que ce que Mirelo parcourt. Si une copie du jeu s&apos;y trouve, indiquez-la directement.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n folders: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>Recherche du jeu dans &quot;%1&quot; arrêtée après %n dossier&#xa0;: ce dossier contient plus que ce que Mirelo parcourt. Si une copie du jeu s&apos;y trouve, indiquez-la directement.</numerusform>
            <numerusform>Recherche du jeu dans &quot;%1&quot; arrêtée après %n dossiers&#xa0;: ce dossier contient plus que ce que Mirelo parcourt. Si une copie du jeu s&apos;y trouve, indiquez-la directement.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a registry file (it does not start with &quot;WINE REGISTRY Version 2&quot;, &quot;REGEDIT4&quot; or &quot;Windows Registry Editor Version 5.00&quot;)</source>
        <translation>ce n&apos;est pas un fichier de registre (il ne commence ni par &quot;WINE REGISTRY Version 2&quot;, ni par &quot;REGEDIT4&quot;, ni par &quot;Windows Registry Editor Version 5.00&quot;)</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>il contient des données binaires, et non du texte</translation>
    </message>
    <message>
        <source>Cannot write an HD background into the game in &quot;%1&quot;: its engine draws none (Half-Life&apos;s own HD layout, valve/resource/HD_BackgroundLayout.txt, is missing, as in the builds from before 2023). Nothing was written.</source>
        <translation>Impossible d&apos;écrire un fond HD dans le jeu de &quot;%1&quot;&#xa0;: son moteur n&apos;en dessine aucun (la disposition HD propre à Half-Life, valve/resource/HD_BackgroundLayout.txt, est absente, comme dans les versions antérieures à 2023). Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Checked the game in &quot;%1&quot; (%2) as %3 draws its menu.</source>
        <extracomment>%1 is a folder, %2 how the game was installed (&quot;Steam&quot;, &quot;Wine (prefix ...)&quot;), %3 an engine&apos;s name (&quot;Xash3D FWGS&quot;, &quot;Half-Life&apos;s engine&quot;, &quot;an older Half-Life engine&quot;)</extracomment>
        <translation>Jeu de &quot;%1&quot; (%2) vérifié selon la façon dont %3 dessine son menu.</translation>
    </message>
</context>
<context>
    <name>gamemenu</name>
    <message>
        <source>Passed over a damaged entry of &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file, %2 what is damaged and on which line</extracomment>
        <translation>Entrée endommagée de &quot;%1&quot; ignorée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no Tokens block.</source>
        <translation>&quot;%1&quot; ignoré&#xa0;: il ne contient aucun bloc Tokens.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no entry of the main menu.</source>
        <translation>&quot;%1&quot; ignoré&#xa0;: il ne contient aucune entrée du menu principal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 menu entries; the rest are left out.</source>
        <translation>&quot;%1&quot; contient plus de %2 entrées de menu&#x202f;; les autres sont laissées de côté.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the MenuLarge font no height from 1 to %2 pixels; that size is left out.</source>
        <translation>&quot;%1&quot; ne donne à la police MenuLarge aucune hauteur de 1 à %2 pixels&#x202f;; cette taille est laissée de côté.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no number of pixels from %4 to %5; the stock %6 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 to %5 the range it must lie in, %6 the stock value drawn instead</extracomment>
        <translation>&quot;%1&quot; donne à %2 la valeur &quot;%3&quot;, qui n&apos;est pas un nombre de pixels de %4 à %5&#x202f;; la valeur standard %6 est utilisée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no colour; the stock %4 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 the stock colour drawn instead</extracomment>
        <translation>&quot;%1&quot; donne à %2 la valeur &quot;%3&quot;, qui n&apos;est pas une couleur&#x202f;; la couleur standard %4 est utilisée.</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The game&apos;s own main menu entries, as the game words them in this language</extracomment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Find Servers</source>
        <translation>Trouver des serveurs</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>gameview</name>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its main menu.</source>
        <extracomment>%1 is a layout file&apos;s name</extracomment>
        <translation>Le jeu n&apos;a pas de disposition &quot;%1&quot; pour son menu principal.</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its loading screen.</source>
        <translation>Le jeu n&apos;a pas de disposition &quot;%1&quot; pour son écran de chargement.</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; cannot be read (%2).</source>
        <extracomment>%1 is a layout file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>La disposition &quot;%1&quot; du menu principal ne peut pas être lue (%2).</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>La disposition &quot;%1&quot; de l&apos;écran de chargement ne peut pas être lue (%2).</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; gives no usable resolution.</source>
        <extracomment>%1 is a layout file&apos;s path</extracomment>
        <translation>La disposition &quot;%1&quot; du menu principal ne donne aucune résolution utilisable.</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; gives no usable resolution.</source>
        <translation>La disposition &quot;%1&quot; de l&apos;écran de chargement ne donne aucune résolution utilisable.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>&quot;%1&quot; est introuvable.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 KiB, which no liblist.gam is; it was not read.</source>
        <translation>&quot;%1&quot; dépasse %2 KiB, ce qu&apos;aucun liblist.gam ne fait&#x202f;; il n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>&quot;%1&quot; ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read whole.</source>
        <translation>&quot;%1&quot; ne peut pas être lu en entier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds binary data, not the text a liblist.gam is; it was left as it is.</source>
        <translation>&quot;%1&quot; contient des données binaires, et non le texte qu&apos;est un liblist.gam&#x202f;; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it gives no usable resolution, or more than one.</source>
        <translation>Mirelo ne peut pas remplir cette disposition&#xa0;: elle ne donne aucune résolution utilisable, ou en donne plusieurs.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it is laid out for %1 × %2, and Mirelo fills layouts of at most %3 pixels a side.</source>
        <extracomment>%1 × %2 is the layout&apos;s resolution, %3 the largest side Mirelo fills</extracomment>
        <translation>Mirelo ne remplit pas cette disposition&#xa0;: elle est prévue pour %1 × %2, et Mirelo ne remplit que des dispositions de %3 pixels de côté au plus.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it draws %1 tiles, and Mirelo fills at most %2.</source>
        <translation>Mirelo ne remplit pas cette disposition&#xa0;: elle dessine %1 tuiles, et Mirelo en remplit %2 au plus.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it names &quot;%1&quot;, which lies outside the game&apos;s folder, and Mirelo writes nothing there.</source>
        <translation>Mirelo ne remplit pas cette disposition&#xa0;: elle nomme &quot;%1&quot;, qui se trouve hors du dossier du jeu, et Mirelo n&apos;écrit rien à cet endroit.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws no tiles.</source>
        <translation>Mirelo ne peut pas remplir cette disposition&#xa0;: elle ne dessine aucune tuile.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at %2 %3, outside its %4 × %5.</source>
        <extracomment>%1 is a file name, %2 %3 the place it is drawn at, %4 × %5 the layout&apos;s size</extracomment>
        <translation>Mirelo ne peut pas remplir cette disposition&#xa0;: elle dessine &quot;%1&quot; en %2 %3, hors de ses %4 × %5.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws two tiles at %1 %2.</source>
        <translation>Mirelo ne peut pas remplir cette disposition&#xa0;: elle dessine deux tuiles en %1 %2.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: no tile covers its place at %1 %2.</source>
        <translation>Mirelo ne peut pas remplir cette disposition&#xa0;: aucune tuile ne couvre la position %1 %2.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; lies in valve, which Mirelo never changes.</source>
        <translation>Mirelo ne remplit pas cette disposition&#xa0;: sa tuile &quot;%1&quot; se trouve dans valve, que Mirelo ne modifie jamais.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: its tile &quot;%1&quot; is in neither cstrike nor valve.</source>
        <translation>Mirelo ne peut pas remplir cette disposition&#xa0;: sa tuile &quot;%1&quot; n&apos;est ni dans cstrike ni dans valve.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; is no TGA file.</source>
        <translation>Mirelo ne remplit pas cette disposition&#xa0;: sa tuile &quot;%1&quot; n&apos;est pas un fichier TGA.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at two places.</source>
        <translation>Mirelo ne peut pas remplir cette disposition&#xa0;: elle dessine &quot;%1&quot; à deux endroits.</translation>
    </message>
</context>
<context>
    <name>imaging</name>
    <message>
        <source>the imaging library gave no reason</source>
        <translation>la bibliothèque d&apos;images n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>the file is damaged: its picture data is broken</source>
        <translation>le fichier est endommagé&#xa0;: les données de l&apos;image sont corrompues</translation>
    </message>
    <message>
        <source>the file is damaged: it ends before the picture does</source>
        <translation>le fichier est endommagé&#xa0;: il se termine avant la fin de l&apos;image</translation>
    </message>
    <message>
        <source>the file is damaged: its structure is broken</source>
        <translation>le fichier est endommagé&#xa0;: sa structure est corrompue</translation>
    </message>
    <message>
        <source>the picture is stored in a way that Mirelo cannot read</source>
        <translation>l&apos;image est stockée d&apos;une façon que Mirelo ne sait pas lire</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo can read</source>
        <translation>l&apos;image dépasse la taille que Mirelo peut lire</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (%3).</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it needs more memory than the %2 MiB that Mirelo uses for pictures.</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: il faut plus de mémoire que les %2 MiB que Mirelo consacre aux images.</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>le fichier ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>it is not a picture of a type that Mirelo reads</source>
        <translation>ce n&apos;est pas une image d&apos;un type que Mirelo lit</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture&apos;s header is damaged (its checksum does not match).</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: l&apos;en-tête de l&apos;image est endommagé (sa somme de contrôle ne correspond pas).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it ends before the picture does.</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: le fichier est endommagé&#xa0;: il se termine avant la fin de l&apos;image.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged in part, so some of it may show shifted, repeated or grey blocks (%2).</source>
        <translation>L&apos;image &quot;%1&quot; est en partie endommagée&#xa0;: certaines zones peuvent apparaître décalées, répétées ou en blocs gris (%2).</translation>
    </message>
    <message>
        <source>the HEIF data is damaged</source>
        <translation>les données HEIF sont endommagées</translation>
    </message>
    <message>
        <source>it uses a HEIF variant that Mirelo does not read</source>
        <translation>il utilise une variante de HEIF que Mirelo ne lit pas</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo accepts</source>
        <translation>l&apos;image dépasse ce que Mirelo accepte</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>its pictures are coded in a way that Mirelo does not read</source>
        <translation>ses images sont codées d&apos;une façon que Mirelo ne lit pas</translation>
    </message>
    <message>
        <source>it is an image sequence without a still picture, which Mirelo does not read</source>
        <translation>c&apos;est une séquence d&apos;images sans image fixe, ce que Mirelo ne lit pas</translation>
    </message>
    <message>
        <source>the file gives the picture no size</source>
        <translation>le fichier ne donne aucune taille à l&apos;image</translation>
    </message>
    <message>
        <source>the HEIF file holds no picture</source>
        <translation>le fichier HEIF ne contient aucune image</translation>
    </message>
    <message>
        <source>the JPEG XL data is damaged</source>
        <translation>les données JPEG XL sont endommagées</translation>
    </message>
    <message>
        <source>decoding it needs more than the %1 MiB that Mirelo allows</source>
        <translation>son décodage exige plus que les %1 MiB que Mirelo autorise</translation>
    </message>
    <message>
        <source>it is a JPEG XL picture of CMYK inks, which Mirelo does not read</source>
        <translation>c&apos;est une image JPEG XL en encres CMJN, que Mirelo ne lit pas</translation>
    </message>
    <message>
        <source>the picture data is cut short</source>
        <translation>les données de l&apos;image sont tronquées</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>le fichier ne contient aucune image</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it holds no picture.</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: le fichier est endommagé&#xa0;: il ne contient aucune image.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: out of memory.</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture is %2 × %3 pixels, more than the %4 megapixels (at most %5 pixels a side) that Mirelo accepts.</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: l&apos;image fait %2 × %3 pixels, soit plus que les %4 mégapixels (%5 pixels de côté au plus) que Mirelo accepte.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it gives the picture no size.</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: le fichier est endommagé&#xa0;: il ne donne aucune taille à l&apos;image.</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than the %3 megapixels (at most %4 pixels a side) that Mirelo accepts</source>
        <translation>l&apos;image fait %1 × %2 pixels, soit plus que les %3 mégapixels (%4 pixels de côté au plus) que Mirelo accepte</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a picture of a type that Mirelo reads.</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: ce n&apos;est pas une image d&apos;un type que Mirelo lit.</translation>
    </message>
    <message>
        <source>the WebP data is damaged or cut short</source>
        <translation>les données WebP sont endommagées ou tronquées</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is empty.</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: le fichier est vide.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is larger than the %2 MiB that Mirelo reads.</source>
        <extracomment>%1 names the picture, %2 is a number of mebibytes</extracomment>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: le fichier dépasse les %2 MiB que Mirelo lit.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: there is no room to hold it (%2).</source>
        <extracomment>%1 names the picture, %2 is the system&apos;s reason</extracomment>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: il n&apos;y a pas de place pour le stocker (%2).</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>aucun fichier n&apos;a été indiqué</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, et non un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is larger than the %1 MiB that Mirelo reads</source>
        <translation>le fichier dépasse les %1 MiB que Mirelo lit</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>The work was cancelled.</source>
        <translation>L&apos;opération a été annulée.</translation>
    </message>
    <message>
        <source>Cannot resize: no picture has been loaded.</source>
        <translation>Impossible de redimensionner&#xa0;: aucune image n&apos;a été chargée.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 × %2 pixels.</source>
        <translation>Impossible de redimensionner à %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>Cannot resize the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Impossible de redimensionner l&apos;image&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot shrink: no picture has been loaded.</source>
        <translation>Impossible de réduire&#xa0;: aucune image n&apos;a été chargée.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture of %1 × %2 pixels to %3 × %4.</source>
        <translation>Impossible de réduire l&apos;image de %1 × %2 pixels à %3 × %4.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Impossible de réduire l&apos;image&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot copy an area: no picture has been loaded.</source>
        <translation>Impossible de copier une zone&#xa0;: aucune image n&apos;a été chargée.</translation>
    </message>
    <message>
        <source>Cannot copy the area from (%1, %2) to (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>Impossible de copier la zone de (%1, %2) à (%3, %4)&#xa0;: elle ne se trouve pas dans l&apos;image de %5 × %6 pixels.</translation>
    </message>
    <message>
        <source>Cannot copy an area of the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Impossible de copier une zone de l&apos;image&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: no picture has been loaded.</source>
        <translation>Impossible de cadrer l&apos;image&#xa0;: aucune image n&apos;a été chargée.</translation>
    </message>
    <message>
        <source>Cannot frame the picture to %1 × %2 pixels.</source>
        <translation>Impossible de cadrer l&apos;image à %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Impossible de cadrer l&apos;image&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: no picture has been loaded.</source>
        <translation>Impossible de placer une image dans une autre&#xa0;: aucune image n&apos;a été chargée.</translation>
    </message>
    <message>
        <source>Cannot put a picture of %1 × %2 pixels at (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>Impossible de placer une image de %1 × %2 pixels en (%3, %4)&#xa0;: elle ne se trouve pas dans l&apos;image de %5 × %6 pixels.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Impossible de placer une image dans une autre&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot write a TGA file: no picture has been loaded.</source>
        <translation>Impossible d&apos;écrire un fichier TGA&#xa0;: aucune image n&apos;a été chargée.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: it is larger than 65535 pixels a side.</source>
        <translation>Impossible d&apos;encoder l&apos;image en TGA&#xa0;: elle dépasse 65535 pixels de côté.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: %1.</source>
        <translation>Impossible d&apos;encoder l&apos;image en TGA&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: out of memory.</source>
        <translation>Impossible d&apos;encoder l&apos;image en TGA&#xa0;: mémoire insuffisante.</translation>
    </message>
    <message>
        <source>it carries more than the %1 MiB of EXIF data and colour profile that Mirelo reads</source>
        <translation>il contient plus que les %1 MiB de données EXIF et de profil de couleur que Mirelo lit</translation>
    </message>
    <message>
        <source>reading it would take more than the %1 MiB that Mirelo decodes a picture in</source>
        <translation>sa lecture exigerait plus que les %1 MiB dans lesquels Mirelo décode une image</translation>
    </message>
    <message>
        <source>the picture is more than the %1 pixels a side that Mirelo accepts</source>
        <translation>l&apos;image dépasse les %1 pixels de côté que Mirelo accepte</translation>
    </message>
    <message>
        <source>its tiles of %1 × %2 pixels are larger than its picture of %3 × %4</source>
        <translation>ses tuiles de %1 × %2 pixels sont plus grandes que son image de %3 × %4</translation>
    </message>
    <message>
        <source>its colour profile is larger than the file</source>
        <translation>son profil de couleur est plus grand que le fichier</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Error %1

%2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>Erreur %1

%2</translation>
    </message>
    <message>
        <source>This file is one tile of a menu background. Load the whole background?</source>
        <translation>Ce fichier est une tuile d&apos;un fond de menu. Charger le fond complet&#x202f;?</translation>
    </message>
    <message>
        <source>An HD background of %1 × %2 is drawn only when the game&apos;s &quot;%3&quot; says hd_background &quot;1&quot;. Mirelo adds that line (and keeps the file as it was first, so that it can be put back). Change it?</source>
        <translation>Un fond HD de %1 × %2 n&apos;est affiché que si le fichier &quot;%3&quot; du jeu indique hd_background &quot;1&quot;. Mirelo ajoute cette ligne (en conservant d&apos;abord le fichier tel quel, pour pouvoir le restaurer). Le modifier&#x202f;?</translation>
    </message>
    <message>
        <source>Mirelo&apos;s HD background of %1 × %2 is in force in this game. Take it out again (its tiles, its layouts and the hd_background line of liblist.gam, all kept first), so that the game shows the 800 × 600 background? With No, the HD background is saved again too.</source>
        <translation>Le fond HD de Mirelo en %1 × %2 est en vigueur dans ce jeu. Le retirer (ses tuiles, ses dispositions et la ligne hd_background de liblist.gam, tous conservés d&apos;abord), pour que le jeu affiche le fond en 800 × 600&#x202f;? Avec Non, le fond HD est lui aussi enregistré à nouveau.</translation>
    </message>
    <message>
        <source>The tiles were saved, but the game may not show them:

%1</source>
        <translation>Les tuiles ont été enregistrées, mais le jeu risque de ne pas les afficher&#xa0;:

%1</translation>
    </message>
    <message>
        <source>The game shows Half-Life&apos;s HD background, not these tiles. Save the picture as Mirelo&apos;s HD background of %1 × %2 too? Mirelo then writes its own HD layouts into cstrike and sets hd_background &quot;1&quot; in its liblist.gam, keeping every file it replaces.</source>
        <translation>Le jeu affiche le fond HD de Half-Life, et non ces tuiles. Enregistrer aussi l&apos;image comme fond HD de Mirelo en %1 × %2&#x202f;? Mirelo écrit alors ses propres dispositions HD dans cstrike et inscrit hd_background &quot;1&quot; dans son liblist.gam, en conservant chaque fichier qu&apos;il remplace.</translation>
    </message>
    <message>
        <source>The picture was loaded, but part of it is damaged:

%1</source>
        <translation>L&apos;image a été chargée, mais une partie est endommagée&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>mirelo::Form1</name>
    <message>
        <source>Mirelo v0.1 Beta - CS Background Changer</source>
        <translation>Mirelo v0.1 Beta - Fonds de menu pour CS</translation>
    </message>
    <message>
        <source>Save to Directory....</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Enregistrer dans…</translation>
    </message>
    <message>
        <source>Last tile written</source>
        <extracomment>Name a screen reader says for the small picture of the last tile written; not shown</extracomment>
        <translation>Dernière tuile écrite</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>Name a screen reader says for the picture display; not shown</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <source>Framing</source>
        <extracomment>Label, at most about 8 characters
----------
Name a screen reader says for the Framing list; not shown</extracomment>
        <translation>Cadrage</translation>
    </message>
    <message>
        <source>Screen</source>
        <extracomment>Label, at most about 7 characters
----------
Name a screen reader says for the Screen list; not shown</extracomment>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Label, at most about 4 characters
----------
Name a screen reader says for the Size list; not shown</extracomment>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Show the game&apos;s menu</source>
        <extracomment>Check box caption, at most about 24 characters</extracomment>
        <translation>Afficher le menu du jeu</translation>
    </message>
    <message>
        <source>The menu is drawn approximately.</source>
        <extracomment>Label, at most about 32 characters</extracomment>
        <translation>Le menu affiché est approximatif.</translation>
    </message>
    <message>
        <source>Kept backgrounds...</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Fonds conservés…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Framing note</source>
        <extracomment>Name a screen reader says for the line about the framing; not shown</extracomment>
        <translation>Note de cadrage</translation>
    </message>
    <message>
        <source>Save status</source>
        <extracomment>Name a screen reader says for the line that says what the last save did; not shown</extracomment>
        <translation>État de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Name a screen reader says for the progress bar; not shown</extracomment>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Load Image</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Mirelo - CS Background Changer</source>
        <extracomment>Caption line under the title; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Mirelo - Fonds de menu CS</translation>
    </message>
    <message>
        <source>Play on cs.mirelo.example</source>
        <extracomment>Second caption line; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Jouez&#xa0;: cs.mirelo.example</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>The clipboard holds no picture. Copy a picture, or a picture file, first.</source>
        <translation>Le presse-papiers ne contient aucune image. Copiez d&apos;abord une image ou un fichier image.</translation>
    </message>
    <message>
        <source>Mirelo reads only pictures on this computer and downloads nothing: &quot;%1&quot; is on the web. Save the picture from the browser first, then load it or drop the file.</source>
        <extracomment>%1 is the web address of the picture that was dropped</extracomment>
        <translation>Mirelo ne lit que les images de cet ordinateur et ne télécharge rien&#xa0;: &quot;%1&quot; est sur le Web. Enregistrez d&apos;abord l&apos;image depuis le navigateur, puis chargez-la ou déposez le fichier.</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Image collée</translation>
    </message>
    <message>
        <source>There is no picture to save yet. Load a picture first with &quot;Load Image&quot;.</source>
        <translation>Il n&apos;y a pas encore d&apos;image à enregistrer. Chargez d&apos;abord une image avec «&#xa0;Charger une image&#xa0;».</translation>
    </message>
</context>
<context>
    <name>mirelo::FramingChoices</name>
    <message>
        <source>%1 (this screen)</source>
        <extracomment>%1 is a screen shape such as 16:9 or a size such as 2560 × 1440; the list is about 20 characters wide</extracomment>
        <translation>%1 (cet écran)</translation>
    </message>
    <message>
        <source>Stretch</source>
        <extracomment>The Framing choices, in a list about 14 characters wide</extracomment>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>How the picture meets the player&apos;s screen</source>
        <translation>Comment l&apos;image s&apos;adapte à l&apos;écran du joueur</translation>
    </message>
    <message>
        <source>Stretch: the whole picture, stretched to the screen&apos;s shape; a picture of another shape looks wider or narrower</source>
        <translation>Étirer&#xa0;: toute l&apos;image, étirée au format de l&apos;écran&#x202f;; une image d&apos;un autre format paraît plus large ou plus étroite</translation>
    </message>
    <message>
        <source>Fill: the largest part of the picture that has the screen&apos;s shape; drag the picture to choose the part</source>
        <translation>Remplir&#xa0;: la plus grande partie de l&apos;image qui a le format de l&apos;écran&#x202f;; faites glisser l&apos;image pour choisir la partie</translation>
    </message>
    <message>
        <source>Fit: the whole picture in its own shape, with black bars to the screen&apos;s shape</source>
        <translation>Ajuster&#xa0;: toute l&apos;image dans son propre format, avec des bandes noires jusqu&apos;au format de l&apos;écran</translation>
    </message>
    <message>
        <source>The shape of the player&apos;s screen: the game stretches its menu background over all of it</source>
        <translation>Le format de l&apos;écran du joueur&#xa0;: le jeu étire le fond de son menu sur tout l&apos;écran</translation>
    </message>
    <message>
        <source>%1 (the game&apos;s layout)</source>
        <extracomment>An entry of the Size list, at most about 30 characters; %1 is a size such as &quot;1920 × 1080&quot;</extracomment>
        <translation>%1 (selon le jeu)</translation>
    </message>
    <message>
        <source>This background is put together from its tiles, the game&apos;s frame already: it is saved as it is, whatever Framing and Screen say.</source>
        <extracomment>Framing and Screen are the captions of the two choices</extracomment>
        <translation>Ce fond, formé de ses tuiles, est déjà cadré pour le jeu&#xa0;: il est enregistré tel quel, quels que soient «&#xa0;Cadrage&#xa0;» et «&#xa0;Écran&#xa0;».</translation>
    </message>
    <message>
        <source>The part chosen is smaller than the screen: it will look soft.</source>
        <translation>La partie choisie est plus petite que l&apos;écran&#xa0;: elle paraîtra floue.</translation>
    </message>
    <message>
        <source>%1 (the game, this screen)</source>
        <extracomment>A screen shape (&quot;16:9&quot;) that both the game and the screen Mirelo runs on have</extracomment>
        <translation>%1 (le jeu, cet écran)</translation>
    </message>
    <message>
        <source>%1 (the game)</source>
        <extracomment>A screen shape (&quot;4:3&quot;): that of the resolution the game runs at
----------
An HD size (&quot;1680 × 1050&quot;): the resolution the game runs at</extracomment>
        <translation>%1 (le jeu)</translation>
    </message>
</context>
<context>
    <name>mirelo::frmKeptBackgrounds</name>
    <message>
        <source>The original</source>
        <translation>L&apos;original</translation>
    </message>
    <message>
        <source>Damaged: it cannot be brought back</source>
        <translation>Endommagé&#xa0;: impossible de le restaurer</translation>
    </message>
    <message>
        <source>No tiles</source>
        <translation>Aucune tuile</translation>
    </message>
    <message>
        <source>1 tile missing</source>
        <translation>1 tuile manquante</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles missing</source>
        <translation>
            <numerusform>%n tuile manquante</numerusform>
            <numerusform>%n tuiles manquantes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile not shown</source>
        <translation>1 tuile non affichée</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles not shown</source>
        <translation>
            <numerusform>%n tuile non affichée</numerusform>
            <numerusform>%n tuiles non affichées</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept backgrounds</source>
        <translation>Fonds conservés</translation>
    </message>
    <message>
        <source>Backgrounds of &quot;%1&quot;</source>
        <extracomment>%1 is a folder; the line&apos;s font shrinks to fit</extracomment>
        <translation>Fonds de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Fonds</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Bring back</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Brought back</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Restauré</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>Restaurer le fond conservé le %1&#x202f;?

À gauche, celui qui est actuellement dans le jeu&#x202f;; à droite, celui qui sera restauré. Celui qui est actuellement dans le jeu est d&apos;abord conservé, pour pouvoir être restauré à son tour.</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1 (the original)?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>Restaurer le fond conservé le %1 (l&apos;original)&#x202f;?

À gauche, celui qui est actuellement dans le jeu&#x202f;; à droite, celui qui sera restauré. Celui qui est actuellement dans le jeu est d&apos;abord conservé, pour pouvoir être restauré à son tour.</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Note: Save to your CS Dir</source>
        <translation>Remarque&#xa0;: enregistrez dans le dossier de CS</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructions</translation>
    </message>
</context>
<context>
    <name>mirelo::frm_FileSelect</name>
    <message>
        <source>Select a Directory to Save to</source>
        <translation>Choisir un dossier où enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Fichiers image</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>Informations sur l&apos;image</translation>
    </message>
    <message>
        <source>Resize notice</source>
        <translation>Avis de redimensionnement</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Lecture de l&apos;image</translation>
    </message>
    <message>
        <source>Image will be Re-sized</source>
        <translation>L&apos;image sera redimensionnée</translation>
    </message>
</context>
</TS>
