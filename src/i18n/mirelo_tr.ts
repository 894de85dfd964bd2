<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>app</name>
    <message>
        <source>Turns a picture into the Counter-Strike menu background.</source>
        <translation>Bir resmi Counter-Strike menü arka planına dönüştürür.</translation>
    </message>
    <message>
        <source>The picture to start with, loaded as &quot;Load Image&quot; does.</source>
        <translation>Başlangıçta açılacak resim; &quot;Resim yükle&quot; ile aynı şekilde yüklenir.</translation>
    </message>
</context>
<context>
    <name>background</name>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>aynı adda bir klasör engel oluyor</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>klasör yok</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>bir klasör değil</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>bulunduğu klasör yok</translation>
    </message>
    <message>
        <source>Cannot write the HD background: no picture has been loaded. Load a picture first.</source>
        <translation>HD arka plan yazılamıyor: henüz resim yüklenmedi. Önce bir resim yükleyin.</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is missing.</source>
        <translation>&quot;%1&quot; içindeki arka plan okunamıyor: &quot;%2&quot; parçası eksik.</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is %3 × %4 pixels, not %5 × %6.</source>
        <translation>&quot;%1&quot; içindeki arka plan okunamıyor: &quot;%2&quot; parçası %5 × %6 değil, %3 × %4 piksel.</translation>
    </message>
    <message>
        <source>Cannot write the background: no picture has been loaded. Load a picture first.</source>
        <translation>Arka plan yazılamıyor: henüz resim yüklenmedi. Önce bir resim yükleyin.</translation>
    </message>
    <message>
        <source>Cannot write the background: the picture is %1 × %2 pixels, not 800 × 600.</source>
        <translation>Arka plan yazılamıyor: resim 800 × 600 değil, %1 × %2 piksel.</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>Arka plan &quot;%1&quot; klasörüne kaydedildi (saat %2); bu klasörün daha önceki bir arka planı yedekte yok.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; the background it replaced is kept: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>Arka plan &quot;%1&quot; klasörüne kaydedildi (saat %2); değiştirilen arka plan yedeklendi: &quot;Yedekler...&quot; ile onu geri yükleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>Yedeklenen bir arka plan &quot;%1&quot; klasörüne geri yüklendi (saat %2); bu klasörün daha önceki bir arka planı yedekte yok.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; the one it replaced is kept too: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>Yedeklenen bir arka plan &quot;%1&quot; klasörüne geri yüklendi (saat %2); yerine geçtiği arka plan da yedeklendi: &quot;Yedekler...&quot; ile onu geri yükleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>Mirelo&apos;nun HD arka planı &quot;%1&quot; klasörünün oyunundan kaldırıldı (saat %2); bu klasörün daha önceki bir arka planı yedekte yok.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; the files it changed are kept: &quot;Kept backgrounds...&quot; brings them back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>Mirelo&apos;nun HD arka planı &quot;%1&quot; klasörünün oyunundan kaldırıldı (saat %2); değiştirilen dosyalar yedeklendi: &quot;Yedekler...&quot; ile bunları geri yükleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Arka plan &quot;%1&quot; klasörüne kaydedildi; bu klasörün daha önceki bir arka planı yedekte yok.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; the background it replaced is kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Arka plan &quot;%1&quot; klasörüne kaydedildi; değiştirilen arka plan yedeklendi: &apos;mirelo-export --restore &quot;%1&quot;&apos; ile onu geri yükleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Yedeklenen bir arka plan &quot;%1&quot; klasörüne geri yüklendi; bu klasörün daha önceki bir arka planı yedekte yok.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; the one it replaced is kept too: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Yedeklenen bir arka plan &quot;%1&quot; klasörüne geri yüklendi; yerine geçtiği arka plan da yedeklendi: &apos;mirelo-export --restore &quot;%1&quot;&apos; ile onu geri yükleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Mirelo&apos;nun HD arka planı &quot;%1&quot; klasörünün oyunundan kaldırıldı; bu klasörün daha önceki bir arka planı yedekte yok.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; the files it changed are kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings them back.</source>
        <translation>Mirelo&apos;nun HD arka planı &quot;%1&quot; klasörünün oyunundan kaldırıldı; değiştirilen dosyalar yedeklendi: &apos;mirelo-export --restore &quot;%1&quot;&apos; ile bunları geri yükleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Another save into &quot;%1&quot; is under way, so nothing was written. Try again once it has ended.</source>
        <translation>&quot;%1&quot; klasörüne başka bir kayıt sürüyor, bu yüzden hiçbir şey yazılmadı. O kayıt bittikten sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Cannot make the lock file &quot;%1&quot; that keeps two saves apart, so nothing was written.</source>
        <translation>İki kaydın çakışmasını önleyen &quot;%1&quot; kilit dosyası oluşturulamıyor, bu yüzden hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>Cannot write the HD background into &quot;%1&quot;: it goes only into a Counter-Strike game&apos;s cstrike/resource/background folder. Nothing was written.</source>
        <translation>HD arka plan &quot;%1&quot; içine yazılamıyor: yalnızca bir Counter-Strike oyununun cstrike/resource/background klasörüne yazılabilir. Hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game&apos;s background folder, so it has no HD background to take out. Nothing was changed.</source>
        <translation>&quot;%1&quot; bir Counter-Strike oyununun arka plan klasörü değil, bu yüzden kaldırılacak bir HD arka planı yok. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty.</source>
        <translation>&quot;%1&quot; boş.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 × %3 pixels, not %4 × %5.</source>
        <translation>&quot;%1&quot; %4 × %5 değil, %2 × %3 piksel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture of %2 × %3 pixels.</source>
        <translation>&quot;%1&quot; %2 × %3 piksellik bir resim değil.</translation>
    </message>
    <message>
        <source>Now in the game</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Şu an oyunda</translation>
    </message>
    <message>
        <source>The kept set &quot;%1&quot; has no readable list of its files.</source>
        <translation>&quot;%1&quot; yedeğinde dosyalarının okunabilir bir listesi yok.</translation>
    </message>
    <message>
        <source>The kept file &quot;%1&quot; is gone.</source>
        <translation>Yedeklenen &quot;%1&quot; dosyası artık yok.</translation>
    </message>
    <message>
        <source>Cannot read the kept file &quot;%1&quot;: %2.</source>
        <translation>Yedeklenen &quot;%1&quot; dosyası okunamıyor: %2.</translation>
    </message>
    <message>
        <source>Cannot keep a copy of the background in &quot;%1&quot; before replacing it: &quot;%2&quot;: %3. Nothing was replaced.</source>
        <translation>&quot;%1&quot; içindeki arka plan, değiştirilmeden önce yedeklenemiyor: &quot;%2&quot;: %3. Hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>veri klasörü yok</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>klasör oluşturulamıyor</translation>
    </message>
    <message>
        <source>the kept set cannot be put in place</source>
        <translation>yedek yerine konamıyor</translation>
    </message>
    <message>
        <source>Nothing has been kept for &quot;%1&quot; yet, so there is nothing to put back. The folder was left as it is.</source>
        <translation>&quot;%1&quot; için henüz hiçbir şey yedeklenmedi, bu yüzden geri yüklenecek bir şey yok. Klasör olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>%1 A copy of it is kept before it is replaced, so nothing was replaced.</source>
        <extracomment>%1 is the sentence that says which file cannot be read and why</extracomment>
        <translation>%1 Dosya değiştirilmeden önce yedeklenmesi gerektiğinden hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The background kept on %1 cannot be put back, because it is damaged: %2 The folder &quot;%3&quot; was left as it is.</source>
        <translation>%1 tarihinde yedeklenen arka plan hasarlı olduğu için geri yüklenemiyor: %2 &quot;%3&quot; klasörü olduğu gibi bırakıldı.</translation>
    </message>
</context>
<context>
    <name>base</name>
    <message>
        <source>the system could not put the file on the disk</source>
        <translation>sistem dosyayı diske yazamadı</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Dosya açılamıyor</translation>
    </message>
    <message>
        <source>Not a picture Mirelo reads</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Mirelo&apos;nun okuyabildiği bir resim değil</translation>
    </message>
    <message>
        <source>A kind Mirelo cannot read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Mirelo&apos;nun okuyamadığı bir tür</translation>
    </message>
    <message>
        <source>The file is damaged</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Dosya hasarlı</translation>
    </message>
    <message>
        <source>The picture is too large</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Resim çok büyük</translation>
    </message>
    <message>
        <source>Not enough memory to read it</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Okumak için bellek yetersiz</translation>
    </message>
    <message>
        <source>This is a folder</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Bu bir klasör</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Dosya boş</translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Dosya okunamıyor</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;the file does not exist&quot;</extracomment>
        <translation>&quot;%1&quot; okunamıyor: %2.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;a folder of that name is in the way&quot;</extracomment>
        <translation>&quot;%1&quot; yazılamıyor: %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two items of a longer list; %2 is the next item</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;a, b and c&quot;; %1 holds every item before the last</extracomment>
        <translation>%1 ve %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 lists three items, %n is how many more there are: &quot;a, b, c and 4 more&quot;</extracomment>
        <translation>
            <numerusform>%1 ve %n tane daha</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>FileName: %1</source>
        <translation>Dosya adı: %1</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>Genişlik: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Yükseklik: %1</translation>
    </message>
    <message>
        <source>BPP: %1</source>
        <translation>BPP: %1</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>Biçim: %1</translation>
    </message>
    <message>
        <source>FileSize %1</source>
        <translation>Dosya boyutu: %1</translation>
    </message>
    <message>
        <source>ResUnits: %1</source>
        <translation>Çöz. birimi: %1</translation>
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
        <translation>Hata: %1</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>&quot;%1&quot; holds a whole background, which is the game&apos;s frame already: --frame, --screen and --focus do not apply to it and are ignored.</source>
        <translation>&quot;%1&quot; zaten oyunun çerçevesi olan eksiksiz bir arka plan içeriyor: --frame, --screen ve --focus ona uygulanmaz ve yok sayılır.</translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3/12 parça, HD arka planın %n dosyası, orijinal, kalıcı olarak saklanıyor
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3/12 parça, HD arka planın %n dosyası
</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3/12 parça, orijinal, kalıcı olarak saklanıyor
</translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3/12 parça
</translation>
    </message>
    <message>
        <source>the preview cannot draw text here.</source>
        <translation>önizleme burada metin çizemiyor.</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>resim kodlanamıyor</translation>
    </message>
    <message>
        <source>The preview &quot;%1&quot; cannot be written: %2.</source>
        <translation>&quot;%1&quot; önizlemesi yazılamıyor: %2.</translation>
    </message>
    <message>
        <source>Kept for %1 in %2:
</source>
        <translation>%2 içinde %1 için saklanan yedekler:
</translation>
    </message>
    <message>
        <source>  nothing yet
</source>
        <translation>  henüz yok
</translation>
    </message>
    <message>
        <source>The game of &quot;%1&quot; has no HD background of Mirelo&apos;s to take out; nothing was changed.
</source>
        <translation>&quot;%1&quot; klasörünün oyununda kaldırılacak bir Mirelo HD arka planı yok; hiçbir şey değiştirilmedi.
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>A warning printed after the program&apos;s name; %1 is what is wrong</extracomment>
        <translation>uyarı: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>A note printed after the program&apos;s name</extracomment>
        <translation>not: %1</translation>
    </message>
    <message>
        <source>error %1: %2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>hata %1: %2</translation>
    </message>
    <message>
        <source>Try &apos;mirelo-export --help&apos; for more information.</source>
        <translation>Daha fazla bilgi için &apos;mirelo-export --help&apos; yazın.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be combined with another action</source>
        <translation>&apos;%1&apos; başka bir işlemle birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>&apos;%1&apos; seçeneği bir değer gerektirir</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>bilinmeyen seçenek &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--game&apos; needs a DIR</source>
        <translation>&apos;--game&apos; seçeneği bir DIR gerektirir</translation>
    </message>
    <message>
        <source>option &apos;--preview&apos; needs a FILE</source>
        <translation>&apos;--preview&apos; seçeneği bir FILE gerektirir</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;--hd&apos;: expected WxH in whole numbers, at least 640x480, or off</source>
        <translation>&apos;--hd&apos; seçeneği için geçersiz değer &apos;%1&apos;: tam sayılarla, en az 640x480 olan WxH ya da off bekleniyordu</translation>
    </message>
    <message>
        <source>expected stretch, fill or fit</source>
        <translation>stretch, fill ya da fit bekleniyordu</translation>
    </message>
    <message>
        <source>expected W:H in whole numbers, from 1:4 to 4:1</source>
        <translation>1:4 ile 4:1 arasında, tam sayılarla W:H bekleniyordu</translation>
    </message>
    <message>
        <source>expected a number from 1 to 8</source>
        <translation>1 ile 8 arasında bir sayı bekleniyordu</translation>
    </message>
    <message>
        <source>expected X,Y, each from 0 to 1</source>
        <translation>her biri 0 ile 1 arasında X,Y bekleniyordu</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;: %3</source>
        <translation>&apos;%2&apos; seçeneği için geçersiz değer &apos;%1&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;--focus&apos; needs &apos;--frame fill&apos;: only fill centres on a point</source>
        <translation>&apos;--focus&apos; için &apos;--frame fill&apos; gerekir: yalnızca fill bir noktayı ortalar</translation>
    </message>
    <message>
        <source>&apos;--zoom&apos; needs &apos;--frame fill&apos;: only fill zooms into the picture</source>
        <translation>&apos;--zoom&apos; için &apos;--frame fill&apos; gerekir: yalnızca fill resme yakınlaşır</translation>
    </message>
    <message>
        <source>&apos;--screen %1&apos; disagrees with &apos;--hd %2&apos;, whose shape it is</source>
        <translation>&apos;--screen %1&apos;, ekran oranını belirleyen &apos;--hd %2&apos; ile uyuşmuyor</translation>
    </message>
    <message>
        <source>&apos;--list-games&apos; takes no names and no other option</source>
        <translation>&apos;--list-games&apos; ad ya da başka seçenek almaz</translation>
    </message>
    <message numerus="yes">
        <source>expected a PICTURE and at most one FOLDER, got %n name(s)</source>
        <translation>
            <numerusform>bir PICTURE ve en fazla bir FOLDER bekleniyordu, %n ad verildi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;--hd off&apos; takes at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>&apos;--hd off&apos; en fazla bir FOLDER alır, %n ad verildi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>en fazla bir FOLDER bekleniyordu, %n ad verildi</numerusform>
        </translation>
    </message>
    <message>
        <source>name either a FOLDER or the game with &apos;--game&apos;, not both</source>
        <translation>ya bir FOLDER ya da &apos;--game&apos; ile oyunu belirtin, ikisini birden değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game folder: name the cstrike folder that holds liblist.gam, or the Half-Life folder above it.</source>
        <translation>&quot;%1&quot; bir Counter-Strike oyun klasörü değil: liblist.gam dosyasını içeren cstrike klasörünü ya da onu içeren Half-Life klasörünü belirtin.</translation>
    </message>
    <message>
        <source>%1
Name the FOLDER, or the game folder with --game DIR.</source>
        <extracomment>%1 says that no game was found and where it was looked for</extracomment>
        <translation>%1
FOLDER&apos;ı ya da --game DIR ile oyun klasörünü belirtin.</translation>
    </message>
    <message>
        <source>&apos;--hd&apos; needs a game, and &quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it. Nothing was written.</source>
        <translation>&apos;--hd&apos; bir oyun gerektirir ve &quot;%1&quot; hiçbir Counter-Strike kurulumunun içinde değil: ne içinde ne de üstünde liblist.gam içeren bir cstrike klasörü var. Hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>no Counter-Strike installation found. Steam was looked for in:
  %1</source>
        <translation>Counter-Strike kurulumu bulunamadı. Steam şu konumlarda arandı:
  %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it.</source>
        <translation>&quot;%1&quot; hiçbir Counter-Strike kurulumunun içinde değil: ne içinde ne de üstünde liblist.gam içeren bir cstrike klasörü var.</translation>
    </message>
    <message>
        <source>Framed for a %1 screen: the game in &quot;%2&quot; runs at %3 × %4 (%5, &quot;%6&quot;). --screen W:H frames for another.</source>
        <extracomment>%1 a screen shape (&quot;16:10&quot;), %2 a folder, %3 × %4 the resolution, %5 where it was read (&quot;the game&apos;s settings&quot;, &quot;the launch options&quot;), %6 the file</extracomment>
        <translation>Çerçeve %1 oranlı bir ekran için yapıldı: &quot;%2&quot; içindeki oyun %3 × %4 çözünürlükte çalışıyor (%5, &quot;%6&quot;). Başka bir ekran için --screen W:H kullanın.</translation>
    </message>
    <message>
        <source>Framed for a 4:3 screen: the resolution the game in &quot;%1&quot; runs at is not known. --screen W:H names the player&apos;s.</source>
        <translation>Çerçeve 4:3 oranlı bir ekran için yapıldı: &quot;%1&quot; içindeki oyunun hangi çözünürlükte çalıştığı bilinmiyor. Oyuncunun ekran oranını --screen W:H ile belirtin.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Counter-Strike installations; this works on the first, &quot;%1&quot; (%2). Name another with --game DIR (--list-games lists them).</source>
        <translation>
            <numerusform>%n Counter-Strike kurulumu bulundu; ilki olan &quot;%1&quot; (%2) kullanılıyor. Başka birini --game DIR ile belirtin (--list-games hepsini listeler).</numerusform>
        </translation>
    </message>
    <message>
        <source>Xash3D FWGS was looked for in:
  %1</source>
        <translation>Xash3D FWGS şu konumlarda arandı:
  %1</translation>
    </message>
    <message>
        <source>Wine prefixes looked in:
  %1</source>
        <translation>Aranan Wine önekleri:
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
        <translation>Kullanım: mirelo-export [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
          mirelo-export [FRAMING] [--game DIR] [--quiet] [--] FOLDER_WITH_TILES [FOLDER]
          mirelo-export --hd WxH [FRAMING] [--game DIR] [--quiet] [--] PICTURE [FOLDER]
          mirelo-export --hd off [--game DIR] [--quiet] [FOLDER]
          mirelo-export --check | --restore | --restore-original | --backups [--game DIR] [FOLDER]
          mirelo-export --preview FILE.png [--hd WxH] [FRAMING] [--game DIR] [--] PICTURE [FOLDER]
          mirelo-export --list-games
PICTURE&apos;dan oluşturulan on iki Counter-Strike menü arka planı parçasını
(800_&lt;row&gt;_&lt;column&gt;_loading.tga) FOLDER&apos;a yazar; ya hepsi yazılır ya hiçbiri. 800 x 600
piksel olmayan bir resim önce bu boyuta çerçevelenir (--frame aksini belirtmedikçe
uzatılarak); on iki parçayı içeren bir klasör, parçaların oluşturduğu tek resim olarak
okunur. Bu adlardaki dosyaların yerine yenileri yazılır; FOLDER&apos;daki başka hiçbir dosyaya
dokunulmaz ve bir kaydın değiştirdiği dosyalar önce Mirelo&apos;nun veri klasörüne yedeklenir.
FOLDER verilmezse parçalar, bulunan ilk Counter-Strike kurulumunun (önce Steam&apos;inki, sonra
Xash3D FWGS&apos;inki, sonra Wine altındakiler) cstrike/resource/background klasörüne yazılır
(klasör yoksa oluşturulur). Kayıt ya da geri yükleme, standart çıktıya klasörü belirten tek
bir satır yazar (--quiet verilmedikçe). Ardından oyunun parçaları göstermesine engel
olabilecek durumlar ve resmin yüklenirken taşıdığı hasarlar, standart hataya
&apos;mirelo-export: uyarı:&apos; ile başlayan satırlar olarak bildirilir. Parçalardan oluşan bir
klasör zaten oyunun çerçevesidir: FRAMING ona uygulanmaz.

FRAMING: oyun 800 x 600&apos;lük çerçevesini tüm ekrana uzatır; çerçeve, oyuncunun ekran oranına
göre hazırlanır, böylece resim orada kendi oranını korur:
  --frame stretch     resmin tamamı, oranı korunmaz (varsayılan)
  --frame fill        resmin, ekran oranındaki en büyük kısmı
  --frame fit         resmin tamamı, ekran oranına kadar siyah şeritlerle
  --screen W:H        ekranın oranı, 1:4 ile 4:1 arası (varsayılan: oyunun dosyaları
                      belirtiyorsa oyunun çalıştığı çözünürlüğün oranı; yoksa 4:3)
  --focus X,Y         fill&apos;in ortaladığı nokta, resmin genişliği ve yüksekliğinin
                      kesri olarak, 0,0 sol üst köşe (varsayılan 0.5,0.5); yalnızca
                      --frame fill ile
  --zoom Z            fill&apos;in resme ne kadar yakınlaştığı: 1&apos;den (resmin ekran oranındaki en
                      büyük kısmı) 8&apos;e kadar (genişliği ve yüksekliği 8 kat küçük bir kısım),
                      --focus noktası çevresinde; ondalık sayı kullanılabilir; yalnızca
                      --frame fill ile

HD: cstrike&apos;ın liblist.gam dosyasında hd_background &quot;1&quot; yazıyorsa oyun keskin, yüksek
çözünürlüklü bir arka plan çizer:
  --hd WxH            W x H ekran için Mirelo&apos;nun HD arka planını da yazar (ekran oranı
                      o zaman W:H olur; en az 640x480; 3840x1600&apos;ün üzerinde, bu oranın
                      bu sınıra sığan en büyük boyutu): mirelo_hd_&lt;row&gt;_&lt;column&gt;.tga
                      parçalarını on ikisinin yanına, cstrike/resource/HD_BackgroundLayout.txt
                      ve HD_BackgroundLoadingLayout.txt dosyalarını ve liblist.gam&apos;deki
                      ayarı tek bir kayıtta yazar; her kayıt gibi önce yedek alınır. Bir
                      oyun gerekir: bulunan oyun, --game ya da bir oyunun içindeki FOLDER;
                      dosyalar o oyuna yazılır. Mirelo&apos;nun HD arka planı etkin olduğu
                      sürece her kayıt onu da yazar.
  --hd off            Mirelo&apos;nun HD arka planını ve ayar satırını yeniden kaldırır, önce
                      yedek alınır (kayıttan sonraki gibi standart çıktıya tek satır yazılır)

  --game DIR          yazılacak (ya da üzerinde çalışılacak) oyun: liblist.gam dosyasını
                      içeren cstrike klasörü ya da onu içeren Half-Life (veya Xash3D FWGS)
                      klasörü; Steam, Xash3D FWGS, Wine kurulumu ya da bağımsız bir kopya
                      olabilir
  --list-games        bulunan her kurulumu satır başına bir tane yazar: cstrike klasörünü,
                      türünü ve çalıştığı çözünürlüğü (WxH ya da unknown), sekmelerle
                      ayrılmış olarak
  --check             hiçbir şey yazmaz; FOLDER&apos;ı (ya da oyunun arka plan klasörünü) denetler
  --restore           FOLDER&apos;a yapılan son kaydın değiştirdiği dosyaları geri yükler
  --restore-original  FOLDER için ilk kez yedeklenen dosyaları geri yükler
  --backups           FOLDER için saklanan yedekleri en yeniden başlayarak listeler
  --quiet             kayıt ya da geri yüklemeden sonra standart çıktıya hiçbir şey yazmaz;
                      çerçevenin hangi ekran için yapıldığını bildiren notu da yazmaz
  --preview FILE.png  parça yazmaz; oyuncunun ekranını (--screen oranında, 1920 piksel
                      genişliğinde; --hd WxH ile W x H piksel ve HD arka planla) bir
                      kaydın oluşturacağı biçimde, oyunun ana menüsü resmin üzerine
                      çizilmiş olarak PNG resmi şeklinde yazar: menü, FOLDER&apos;ın içinde
                      bulunduğu oyunun, yoksa --game DIR&apos;in, yoksa bulunan oyunun,
                      yoksa standart menüdür
  --help              bu metni gösterir ve çıkar
  --version           sürümü gösterir ve çıkar
  --                  sonraki her bağımsız değişkeni, tireyle başlasa bile ad olarak
                      değerlendirir
Değer alan seçenekler değeri bir sonraki bağımsız değişken olarak ya da &apos;=&apos; işaretinden
sonra alır (--frame=fill).

Çıkış durumu: 0 yazıldı (ya da denetlendi veya listelendi), 1 resim ya da klasör başarısız
oldu, oyun bulunamadı, oyun istenen HD arka planı çizemiyor ya da geri yüklenecek yedek yok,
2 yanlış kullanım. Uyarılar bunu değiştirmez.
</translation>
    </message>
</context>
<context>
    <name>framing</name>
    <message>
        <source>This picture is %1 and the screen %2: Stretch widens it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Resim oranı %1, ekran %2: Uzat resmi genişletir; Doldur ve Sığdır oranı korur</translation>
    </message>
    <message>
        <source>This picture is %1 and the screen %2: Stretch narrows it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Resim oranı %1, ekran %2: Uzat resmi daraltır; Doldur ve Sığdır oranı korur</translation>
    </message>
</context>
<context>
    <name>frmKeptBackgrounds</name>
    <message>
        <source>Nothing has been kept for this folder yet. Every save keeps the background it replaces, and it is listed here.</source>
        <translation>Bu klasör için henüz hiçbir şey yedeklenmedi. Her kayıt, yerine geçtiği arka planı yedekler ve yedek burada listelenir.</translation>
    </message>
</context>
<context>
    <name>frmSaveImage</name>
    <message>
        <source>Select a dir to output your background file to. For the background to be displayed it must be saved to (or copied to) the CS sub dir resource\background. eg c:\Program Files\steam\steamApp\&lt;your_email&gt;\counter-strike \cstrike\resource\background  NOTE: The current background file WILL be overwritten without wanring.</source>
        <extracomment>The save dialog&apos;s instructions, shown in a box of about 30 characters by 10 lines</extracomment>
        <translation>Arka plan dosyasının kaydedileceği klasörü seçin. Arka planın görüntülenmesi için CS&apos;nin resource\background alt klasörüne kaydedilmesi (ya da kopyalanması) gerekir. Örn. c:\Program Files\steam\steamApp\&lt;e-posta_adresiniz&gt;\counter-strike \cstrike\resource\background  NOT: Mevcut arka plan dosyasının üzerine UYARI YAPILMADAN yazılır.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>Ana menü yeni arka planı tam olarak çerçevelendiği gibi göstermeyebilir: &quot;%1&quot; düzeni çizim modlarını karıştırıyor, bazı parçalar &quot;scaled&quot;, diğerleri değil; Mirelo resmi çoğunluğun moduna göre çerçeveliyor (ekrana uzatılarak).</translation>
    </message>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>Ana menü yeni arka planı tam olarak çerçevelendiği gibi göstermeyebilir: &quot;%1&quot; düzeni çizim modlarını karıştırıyor, bazı parçalar &quot;scaled&quot;, diğerleri değil; Mirelo resmi çoğunluğun moduna göre çerçeveliyor (ekranı kaplayarak).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>Yükleme ekranı yeni arka planı tam olarak çerçevelendiği gibi göstermeyebilir: &quot;%1&quot; düzeni çizim modlarını karıştırıyor, bazı parçalar &quot;scaled&quot;, diğerleri değil; Mirelo resmi çoğunluğun moduna göre çerçeveliyor (ekrana uzatılarak).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>Yükleme ekranı yeni arka planı tam olarak çerçevelendiği gibi göstermeyebilir: &quot;%1&quot; düzeni çizim modlarını karıştırıyor, bazı parçalar &quot;scaled&quot;, diğerleri değil; Mirelo resmi çoğunluğun moduna göre çerçeveliyor (ekranı kaplayarak).</translation>
    </message>
    <message>
        <source>The game has no layout for it: neither &quot;%1&quot; nor &quot;%2&quot; exists.</source>
        <translation>Oyunda bunun için bir düzen yok: ne &quot;%1&quot; ne de &quot;%2&quot; mevcut.</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>&quot;%1&quot; düzeni okunamıyor (%2).</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; does not draw the saved tiles at their places: %2.</source>
        <translation>&quot;%1&quot; düzeni kaydedilen parçaları yerlerine çizmiyor: %2.</translation>
    </message>
    <message>
        <source>%1 Mirelo never changes the files in valve; a standard layout saved as &quot;%2&quot; would be read in its place.</source>
        <extracomment>%1 says what the layout file does wrong; %2 is the path a standard layout would take</extracomment>
        <translation>%1 Mirelo valve içindeki dosyaları asla değiştirmez; &quot;%2&quot; olarak kaydedilen standart bir düzen onun yerine okunur.</translation>
    </message>
    <message>
        <source>The main menu will not show the new background; the loading screen will. %1</source>
        <translation>Ana menü yeni arka planı göstermeyecek; yükleme ekranı gösterecek. %1</translation>
    </message>
    <message>
        <source>The main menu will not show the new background. %1</source>
        <translation>Ana menü yeni arka planı göstermeyecek. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background; the loading screen will. %1</source>
        <translation>Ana menü yeni arka planı göstermeyebilir; yükleme ekranı gösterecek. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background. %1</source>
        <translation>Ana menü yeni arka planı göstermeyebilir. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background; the main menu will. %1</source>
        <translation>Yükleme ekranı yeni arka planı göstermeyecek; ana menü gösterecek. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background. %1</source>
        <translation>Yükleme ekranı yeni arka planı göstermeyecek. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background; the main menu will. %1</source>
        <translation>Yükleme ekranı yeni arka planı göstermeyebilir; ana menü gösterecek. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background. %1</source>
        <translation>Yükleme ekranı yeni arka planı göstermeyebilir. %1</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show a tile from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds a tile of the same name (%2).</source>
        <extracomment>%1 is a folder of the game, %2 the tile&apos;s file name</extracomment>
        <translation>&quot;%1&quot; klasöründe yeni arka planın bir parçasıyla aynı adı taşıyan bir parça var (%2). Oyun bu klasöre cstrike&apos;tan önce baktığı için ana menüde ve yükleme ekranında yeni arka planınki yerine oradaki parça gösterilecek.</translation>
    </message>
    <message numerus="yes">
        <source>The main menu and the loading screen will show %n tiles from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds %n tiles of the same names (%2).</source>
        <extracomment>%1 is a folder of the game, %2 lists the tiles&apos; file names</extracomment>
        <translation>
            <numerusform>&quot;%1&quot; klasöründe yeni arka planın parçalarıyla aynı adları taşıyan %n parça var (%2). Oyun bu klasöre cstrike&apos;tan önce baktığı için ana menüde ve yükleme ekranında yeni arka planınkiler yerine oradaki %n parça gösterilecek.</numerusform>
        </translation>
    </message>
    <message>
        <source>The game will not show the new background: it was saved into &quot;%1&quot;, but this game reads its menu background from &quot;%2&quot;.</source>
        <translation>Oyun yeni arka planı göstermeyecek: arka plan &quot;%1&quot; içine kaydedildi, ancak bu oyun menü arka planını &quot;%2&quot; içinden okuyor.</translation>
    </message>
    <message>
        <source>%1 Whether the game uses its HD layouts is not known.</source>
        <extracomment>%1 says why liblist.gam cannot be read</extracomment>
        <translation>%1 Oyunun HD düzenlerini kullanıp kullanmadığı bilinmiyor.</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show Half-Life&apos;s own picture from &quot;%1&quot;, not the new background: cstrike&apos;s liblist.gam turns the high-resolution background on (hd_background &quot;1&quot;), and cstrike has no high-resolution layout of its own.</source>
        <translation>Ana menü ve yükleme ekranı, yeni arka plan yerine Half-Life&apos;ın kendi resmini &quot;%1&quot; içinden gösterecek: cstrike&apos;ın liblist.gam dosyası yüksek çözünürlüklü arka planı açıyor (hd_background &quot;1&quot;) ve cstrike&apos;ın kendine ait yüksek çözünürlüklü bir düzeni yok.</translation>
    </message>
    <message>
        <source>%1 The HD background needs it changed, so nothing was written.</source>
        <extracomment>%1 says why liblist.gam cannot be read or changed</extracomment>
        <translation>%1 HD arka plan için bu dosyanın değiştirilmesi gerektiğinden hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>The game draws HD backgrounds of at most %1 × %2 pixels, so the HD background is made at %3 × %4 for the %5 × %6 screen; the game scales it up.</source>
        <translation>Oyun en fazla %1 × %2 piksellik HD arka planlar çizer, bu yüzden HD arka plan %5 × %6 ekran için %3 × %4 boyutunda hazırlanır; oyun onu büyütür.</translation>
    </message>
    <message>
        <source>a copy outside Steam</source>
        <translation>Steam dışındaki bir kopya</translation>
    </message>
    <message>
        <source>Wine (prefix %1)</source>
        <translation>Wine (önek: %1)</translation>
    </message>
    <message>
        <source>an older Half-Life engine</source>
        <translation>daha eski bir Half-Life motoru</translation>
    </message>
    <message>
        <source>Half-Life&apos;s engine</source>
        <translation>Half-Life motoru</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no &quot;libraryfolders&quot; block.</source>
        <translation>&quot;%1&quot; atlandı: &quot;libraryfolders&quot; bloğu içermiyor.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: a file of that name is in the way.</source>
        <translation>&quot;%1&quot; klasörü oluşturulamıyor: aynı adda bir dosya engel oluyor.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>it is laid out for %1, not 800 × 600</source>
        <translation>800 × 600 için değil, %1 için hazırlanmış</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <extracomment>A file the layout draws: %1 is its path in the game, %2 and %3 where its top left corner is</extracomment>
        <translation>%2 %3 konumunda %1</translation>
    </message>
    <message>
        <source>%1 a second time</source>
        <extracomment>%1 is a tile&apos;s path in the game, drawn twice by the layout</extracomment>
        <translation>ikinci kez %1</translation>
    </message>
    <message>
        <source>it draws no tiles at all</source>
        <translation>hiç parça çizmiyor</translation>
    </message>
    <message>
        <source>it draws %1 instead</source>
        <translation>bunların yerine %1 çiziliyor</translation>
    </message>
    <message>
        <source>it leaves out %1</source>
        <translation>%1 çizilmiyor</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two things wrong with a layout file, each a clause such as &quot;it draws no tiles at all&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>every backup name is taken</source>
        <translation>tüm yedek adları kullanılmış</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A file&apos;s path in quotes, as the language quotes a path in a sentence</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old file as %2. Replace it?</source>
        <extracomment>%1 is a layout file&apos;s path, %2 the name its old content is kept under</extracomment>
        <translation>Mirelo, %1 yerine on iki parçayı yerlerine çizen standart düzeni yazabilir ve eski dosyayı %2 adıyla yedekleyebilir. Dosya değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old files as %2. Replace them?</source>
        <extracomment>%1 lists layout files, %2 the names their old contents are kept under, in the same order</extracomment>
        <translation>Mirelo, %1 yerine on iki parçayı yerlerine çizen standart düzeni yazabilir ve eski dosyaları %2 adlarıyla yedekleyebilir. Dosyalar değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>&quot;%1&quot; yedeklenemiyor: %2. Olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>&quot;%1&quot; değiştirilemiyor: %2. Olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>the launch options</source>
        <extracomment>Where the game&apos;s resolution was read</extracomment>
        <translation>başlatma seçenekleri</translation>
    </message>
    <message>
        <source>the game&apos;s settings</source>
        <translation>oyunun ayarları</translation>
    </message>
    <message>
        <source>the launch options and the game&apos;s settings</source>
        <translation>başlatma seçenekleri ve oyunun ayarları</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; atlandı: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>okunamıyor (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>%1 MiB&apos;tan büyük</translation>
    </message>
    <message>
        <source>line %1 holds binary data, not text</source>
        <translation>%1. satır metin değil, ikili veri içeriyor</translation>
    </message>
    <message>
        <source>it ends inside a quoted string that starts on line %1</source>
        <translation>%1. satırda başlayan tırnak içindeki bir dizenin ortasında bitiyor</translation>
    </message>
    <message>
        <source>it ends before the block &quot;%1&quot; opened on line %2 is closed</source>
        <translation>%2. satırda açılan &quot;%1&quot; bloğu kapanmadan bitiyor</translation>
    </message>
    <message>
        <source>line %1 has a &quot;}&quot; that closes no block</source>
        <translation>%1. satırda hiçbir bloğu kapatmayan bir &quot;}&quot; var</translation>
    </message>
    <message>
        <source>line %1 opens a block that has no name</source>
        <translation>%1. satır adı olmayan bir blok açıyor</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; on line %2 has no value</source>
        <translation>%2. satırdaki &quot;%1&quot; anahtarının değeri yok</translation>
    </message>
    <message>
        <source>it ends in the middle of a UTF-16 character</source>
        <translation>bir UTF-16 karakterinin ortasında bitiyor</translation>
    </message>
    <message>
        <source>it is not UTF-16 text</source>
        <translation>UTF-16 metni değil</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n seconds: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>Oyun &quot;%1&quot; içinde %n saniye arandıktan sonra arama durduruldu: bu klasör Mirelo&apos;nun taradığından fazlasını içeriyor. Oradaki bir oyun kopyası doğrudan belirtilebilir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n folders: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>Oyun &quot;%1&quot; içinde %n klasörde arandıktan sonra arama durduruldu: bu klasör Mirelo&apos;nun taradığından fazlasını içeriyor. Oradaki bir oyun kopyası doğrudan belirtilebilir.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a registry file (it does not start with &quot;WINE REGISTRY Version 2&quot;, &quot;REGEDIT4&quot; or &quot;Windows Registry Editor Version 5.00&quot;)</source>
        <translation>bir kayıt defteri dosyası değil (&quot;WINE REGISTRY Version 2&quot;, &quot;REGEDIT4&quot; ya da &quot;Windows Registry Editor Version 5.00&quot; ile başlamıyor)</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>metin değil, ikili veri içeriyor</translation>
    </message>
    <message>
        <source>Cannot write an HD background into the game in &quot;%1&quot;: its engine draws none (Half-Life&apos;s own HD layout, valve/resource/HD_BackgroundLayout.txt, is missing, as in the builds from before 2023). Nothing was written.</source>
        <translation>&quot;%1&quot; içindeki oyuna HD arka plan yazılamıyor: oyunun motoru HD arka plan çizmiyor (Half-Life&apos;ın kendi HD düzeni valve/resource/HD_BackgroundLayout.txt, 2023 öncesi sürümlerde olduğu gibi eksik). Hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>Checked the game in &quot;%1&quot; (%2) as %3 draws its menu.</source>
        <extracomment>%1 is a folder, %2 how the game was installed (&quot;Steam&quot;, &quot;Wine (prefix ...)&quot;), %3 an engine&apos;s name (&quot;Xash3D FWGS&quot;, &quot;Half-Life&apos;s engine&quot;, &quot;an older Half-Life engine&quot;)</extracomment>
        <translation>&quot;%1&quot; içindeki oyun (%2), menüsünü %3 nasıl çiziyorsa ona göre denetlendi.</translation>
    </message>
</context>
<context>
    <name>gamemenu</name>
    <message>
        <source>Passed over a damaged entry of &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file, %2 what is damaged and on which line</extracomment>
        <translation>&quot;%1&quot; içindeki hasarlı bir girdi atlandı: %2.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no Tokens block.</source>
        <translation>&quot;%1&quot; atlandı: Tokens bloğu içermiyor.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no entry of the main menu.</source>
        <translation>&quot;%1&quot; atlandı: ana menüye ait hiçbir öğe içermiyor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 menu entries; the rest are left out.</source>
        <translation>&quot;%1&quot; %2 menü öğesinden fazlasını içeriyor; geri kalanlar atlandı.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the MenuLarge font no height from 1 to %2 pixels; that size is left out.</source>
        <translation>&quot;%1&quot;, MenuLarge yazı tipi için 1 ile %2 piksel arasında bir yükseklik belirtmiyor; bu boyut atlandı.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no number of pixels from %4 to %5; the stock %6 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 to %5 the range it must lie in, %6 the stock value drawn instead</extracomment>
        <translation>&quot;%1&quot;, %2 için &quot;%3&quot; değerini veriyor; bu, %4 ile %5 arasında bir piksel sayısı değil. Bunun yerine standart değer olan %6 kullanılıyor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no colour; the stock %4 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 the stock colour drawn instead</extracomment>
        <translation>&quot;%1&quot;, %2 için &quot;%3&quot; değerini veriyor; bu bir renk değil. Bunun yerine standart renk olan %4 kullanılıyor.</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The game&apos;s own main menu entries, as the game words them in this language</extracomment>
        <translation>Yeni Oyun</translation>
    </message>
    <message>
        <source>Find Servers</source>
        <translation>Sunucu Bul</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>gameview</name>
    <message>
        <source>it is a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its main menu.</source>
        <extracomment>%1 is a layout file&apos;s name</extracomment>
        <translation>Oyunda ana menü için &quot;%1&quot; düzeni yok.</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its loading screen.</source>
        <translation>Oyunda yükleme ekranı için &quot;%1&quot; düzeni yok.</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; cannot be read (%2).</source>
        <extracomment>%1 is a layout file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>Ana menünün &quot;%1&quot; düzeni okunamıyor (%2).</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>Yükleme ekranının &quot;%1&quot; düzeni okunamıyor (%2).</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; gives no usable resolution.</source>
        <extracomment>%1 is a layout file&apos;s path</extracomment>
        <translation>Ana menünün &quot;%1&quot; düzeni kullanılabilir bir çözünürlük belirtmiyor.</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; gives no usable resolution.</source>
        <translation>Yükleme ekranının &quot;%1&quot; düzeni kullanılabilir bir çözünürlük belirtmiyor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>&quot;%1&quot; eksik.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 KiB, which no liblist.gam is; it was not read.</source>
        <translation>&quot;%1&quot; %2 KiB&apos;tan büyük, hiçbir liblist.gam bu kadar büyük olmaz; okunmadı.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>&quot;%1&quot; okunamıyor: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read whole.</source>
        <translation>&quot;%1&quot; tamamen okunamıyor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds binary data, not the text a liblist.gam is; it was left as it is.</source>
        <translation>&quot;%1&quot; bir liblist.gam&apos;in içerdiği metin değil, ikili veri içeriyor; olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it gives no usable resolution, or more than one.</source>
        <translation>Mirelo bu düzeni dolduramıyor: düzen kullanılabilir bir çözünürlük belirtmiyor ya da birden fazla belirtiyor.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it is laid out for %1 × %2, and Mirelo fills layouts of at most %3 pixels a side.</source>
        <extracomment>%1 × %2 is the layout&apos;s resolution, %3 the largest side Mirelo fills</extracomment>
        <translation>Mirelo bu düzeni doldurmuyor: düzen %1 × %2 için hazırlanmış, Mirelo ise kenar başına en fazla %3 piksel olan düzenleri doldurur.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it draws %1 tiles, and Mirelo fills at most %2.</source>
        <translation>Mirelo bu düzeni doldurmuyor: düzen %1 parça çiziyor, Mirelo ise en fazla %2 parça doldurur.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it names &quot;%1&quot;, which lies outside the game&apos;s folder, and Mirelo writes nothing there.</source>
        <translation>Mirelo bu düzeni doldurmuyor: düzen, oyunun klasörü dışında kalan &quot;%1&quot; yolunu gösteriyor ve Mirelo oraya hiçbir şey yazmaz.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws no tiles.</source>
        <translation>Mirelo bu düzeni dolduramıyor: düzen hiç parça çizmiyor.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at %2 %3, outside its %4 × %5.</source>
        <extracomment>%1 is a file name, %2 %3 the place it is drawn at, %4 × %5 the layout&apos;s size</extracomment>
        <translation>Mirelo bu düzeni dolduramıyor: düzen &quot;%1&quot; dosyasını %2 %3 konumuna, kendi %4 × %5 alanının dışına çiziyor.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws two tiles at %1 %2.</source>
        <translation>Mirelo bu düzeni dolduramıyor: düzen %1 %2 konumuna iki parça çiziyor.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: no tile covers its place at %1 %2.</source>
        <translation>Mirelo bu düzeni dolduramıyor: düzenin %1 %2 konumunu hiçbir parça kaplamıyor.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; lies in valve, which Mirelo never changes.</source>
        <translation>Mirelo bu düzeni doldurmuyor: düzenin &quot;%1&quot; parçası valve içinde ve Mirelo valve içindeki dosyaları asla değiştirmez.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: its tile &quot;%1&quot; is in neither cstrike nor valve.</source>
        <translation>Mirelo bu düzeni dolduramıyor: düzenin &quot;%1&quot; parçası ne cstrike ne de valve içinde.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; is no TGA file.</source>
        <translation>Mirelo bu düzeni doldurmuyor: düzenin &quot;%1&quot; parçası bir TGA dosyası değil.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at two places.</source>
        <translation>Mirelo bu düzeni dolduramıyor: düzen &quot;%1&quot; dosyasını iki yere çiziyor.</translation>
    </message>
</context>
<context>
    <name>imaging</name>
    <message>
        <source>the imaging library gave no reason</source>
        <translation>görüntü kitaplığı bir neden belirtmedi</translation>
    </message>
    <message>
        <source>the file is damaged: its picture data is broken</source>
        <translation>dosya hasarlı: resim verisi bozuk</translation>
    </message>
    <message>
        <source>the file is damaged: it ends before the picture does</source>
        <translation>dosya hasarlı: resim bitmeden dosya bitiyor</translation>
    </message>
    <message>
        <source>the file is damaged: its structure is broken</source>
        <translation>dosya hasarlı: yapısı bozuk</translation>
    </message>
    <message>
        <source>the picture is stored in a way that Mirelo cannot read</source>
        <translation>resim, Mirelo&apos;nun okuyamadığı bir şekilde saklanmış</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo can read</source>
        <translation>resim, Mirelo&apos;nun okuyabileceğinden büyük</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (%3).</source>
        <translation>&quot;%1&quot; okunamıyor: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it needs more memory than the %2 MiB that Mirelo uses for pictures.</source>
        <translation>&quot;%1&quot; okunamıyor: Mirelo&apos;nun resimler için kullandığı %2 MiB&apos;tan fazla bellek gerektiriyor.</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>dosya açılamıyor</translation>
    </message>
    <message>
        <source>it is not a picture of a type that Mirelo reads</source>
        <translation>Mirelo&apos;nun okuyabildiği türde bir resim değil</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture&apos;s header is damaged (its checksum does not match).</source>
        <translation>&quot;%1&quot; okunamıyor: resmin başlığı hasarlı (sağlama toplamı uyuşmuyor).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it ends before the picture does.</source>
        <translation>&quot;%1&quot; okunamıyor: dosya hasarlı: resim bitmeden dosya bitiyor.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged in part, so some of it may show shifted, repeated or grey blocks (%2).</source>
        <translation>&quot;%1&quot; resmi kısmen hasarlı, bu yüzden bazı bölümleri kaymış, tekrarlanmış ya da gri bloklar olarak görünebilir (%2).</translation>
    </message>
    <message>
        <source>the HEIF data is damaged</source>
        <translation>HEIF verisi hasarlı</translation>
    </message>
    <message>
        <source>it uses a HEIF variant that Mirelo does not read</source>
        <translation>Mirelo&apos;nun okuyamadığı bir HEIF türü kullanıyor</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo accepts</source>
        <translation>resim Mirelo&apos;nun kabul ettiğinden büyük</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>bellek yetersiz</translation>
    </message>
    <message>
        <source>its pictures are coded in a way that Mirelo does not read</source>
        <translation>resimleri Mirelo&apos;nun okuyamadığı bir şekilde kodlanmış</translation>
    </message>
    <message>
        <source>it is an image sequence without a still picture, which Mirelo does not read</source>
        <translation>durağan bir resmi olmayan bir görüntü dizisi; Mirelo bunu okuyamaz</translation>
    </message>
    <message>
        <source>the file gives the picture no size</source>
        <translation>dosya resmin boyutunu belirtmiyor</translation>
    </message>
    <message>
        <source>the HEIF file holds no picture</source>
        <translation>HEIF dosyası hiç resim içermiyor</translation>
    </message>
    <message>
        <source>the JPEG XL data is damaged</source>
        <translation>JPEG XL verisi hasarlı</translation>
    </message>
    <message>
        <source>decoding it needs more than the %1 MiB that Mirelo allows</source>
        <translation>çözülmesi, Mirelo&apos;nun izin verdiği %1 MiB&apos;tan fazlasını gerektiriyor</translation>
    </message>
    <message>
        <source>it is a JPEG XL picture of CMYK inks, which Mirelo does not read</source>
        <translation>CMYK mürekkepli bir JPEG XL resmi; Mirelo bunu okuyamaz</translation>
    </message>
    <message>
        <source>the picture data is cut short</source>
        <translation>resim verisi yarıda kesilmiş</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>dosya hiç resim içermiyor</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it holds no picture.</source>
        <translation>&quot;%1&quot; okunamıyor: dosya hasarlı: hiç resim içermiyor.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: out of memory.</source>
        <translation>&quot;%1&quot; okunamıyor: bellek yetersiz.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture is %2 × %3 pixels, more than the %4 megapixels (at most %5 pixels a side) that Mirelo accepts.</source>
        <translation>&quot;%1&quot; okunamıyor: resim %2 × %3 piksel; bu, Mirelo&apos;nun kabul ettiği %4 megapikselden (kenar başına en fazla %5 piksel) fazla.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it gives the picture no size.</source>
        <translation>&quot;%1&quot; okunamıyor: dosya hasarlı: resmin boyutunu belirtmiyor.</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than the %3 megapixels (at most %4 pixels a side) that Mirelo accepts</source>
        <translation>resim %1 × %2 piksel; bu, Mirelo&apos;nun kabul ettiği %3 megapikselden (kenar başına en fazla %4 piksel) fazla</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a picture of a type that Mirelo reads.</source>
        <translation>&quot;%1&quot; okunamıyor: Mirelo&apos;nun okuyabildiği türde bir resim değil.</translation>
    </message>
    <message>
        <source>the WebP data is damaged or cut short</source>
        <translation>WebP verisi hasarlı ya da yarıda kesilmiş</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is empty.</source>
        <translation>&quot;%1&quot; okunamıyor: dosya boş.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is larger than the %2 MiB that Mirelo reads.</source>
        <extracomment>%1 names the picture, %2 is a number of mebibytes</extracomment>
        <translation>&quot;%1&quot; okunamıyor: dosya, Mirelo&apos;nun okuduğu %2 MiB&apos;tan büyük.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: there is no room to hold it (%2).</source>
        <extracomment>%1 names the picture, %2 is the system&apos;s reason</extracomment>
        <translation>&quot;%1&quot; okunamıyor: onu geçici olarak tutacak yer yok (%2).</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>dosya adı verilmedi</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>dosya yok</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>bu bir dosya değil, klasör</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>the file is larger than the %1 MiB that Mirelo reads</source>
        <translation>dosya, Mirelo&apos;nun okuduğu %1 MiB&apos;tan büyük</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>dosya boş</translation>
    </message>
    <message>
        <source>The work was cancelled.</source>
        <translation>İşlem iptal edildi.</translation>
    </message>
    <message>
        <source>Cannot resize: no picture has been loaded.</source>
        <translation>Yeniden boyutlandırılamıyor: henüz resim yüklenmedi.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 × %2 pixels.</source>
        <translation>%1 × %2 piksele yeniden boyutlandırılamıyor.</translation>
    </message>
    <message>
        <source>Cannot resize the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Resim yeniden boyutlandırılamıyor: %1.</translation>
    </message>
    <message>
        <source>Cannot shrink: no picture has been loaded.</source>
        <translation>Küçültülemiyor: henüz resim yüklenmedi.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture of %1 × %2 pixels to %3 × %4.</source>
        <translation>%1 × %2 piksellik resim %3 × %4 boyutuna küçültülemiyor.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Resim küçültülemiyor: %1.</translation>
    </message>
    <message>
        <source>Cannot copy an area: no picture has been loaded.</source>
        <translation>Alan kopyalanamıyor: henüz resim yüklenmedi.</translation>
    </message>
    <message>
        <source>Cannot copy the area from (%1, %2) to (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>(%1, %2) ile (%3, %4) arasındaki alan kopyalanamıyor: %5 × %6 piksellik resmin içinde kalmıyor.</translation>
    </message>
    <message>
        <source>Cannot copy an area of the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Resimden alan kopyalanamıyor: %1.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: no picture has been loaded.</source>
        <translation>Resim çerçevelenemiyor: henüz resim yüklenmedi.</translation>
    </message>
    <message>
        <source>Cannot frame the picture to %1 × %2 pixels.</source>
        <translation>Resim %1 × %2 piksele çerçevelenemiyor.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Resim çerçevelenemiyor: %1.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: no picture has been loaded.</source>
        <translation>Bir resim diğerine yerleştirilemiyor: henüz resim yüklenmedi.</translation>
    </message>
    <message>
        <source>Cannot put a picture of %1 × %2 pixels at (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>%1 × %2 piksellik resim (%3, %4) konumuna yerleştirilemiyor: %5 × %6 piksellik resmin içinde kalmıyor.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Bir resim diğerine yerleştirilemiyor: %1.</translation>
    </message>
    <message>
        <source>Cannot write a TGA file: no picture has been loaded.</source>
        <translation>TGA dosyası yazılamıyor: henüz resim yüklenmedi.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: it is larger than 65535 pixels a side.</source>
        <translation>Resim TGA olarak kodlanamıyor: bir kenarı 65535 pikselden büyük.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: %1.</source>
        <translation>Resim TGA olarak kodlanamıyor: %1.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: out of memory.</source>
        <translation>Resim TGA olarak kodlanamıyor: bellek yetersiz.</translation>
    </message>
    <message>
        <source>it carries more than the %1 MiB of EXIF data and colour profile that Mirelo reads</source>
        <translation>Mirelo&apos;nun okuduğu %1 MiB&apos;tan fazla EXIF verisi ve renk profili taşıyor</translation>
    </message>
    <message>
        <source>reading it would take more than the %1 MiB that Mirelo decodes a picture in</source>
        <translation>okunması, Mirelo&apos;nun bir resmi çözerken kullandığı %1 MiB&apos;tan fazlasını gerektirir</translation>
    </message>
    <message>
        <source>the picture is more than the %1 pixels a side that Mirelo accepts</source>
        <translation>resmin bir kenarı, Mirelo&apos;nun kabul ettiği %1 pikselden fazla</translation>
    </message>
    <message>
        <source>its tiles of %1 × %2 pixels are larger than its picture of %3 × %4</source>
        <translation>%1 × %2 piksellik döşemeleri, %3 × %4 boyutundaki resminden büyük</translation>
    </message>
    <message>
        <source>its colour profile is larger than the file</source>
        <translation>renk profili dosyanın kendisinden büyük</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Error %1

%2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>Hata %1

%2</translation>
    </message>
    <message>
        <source>This file is one tile of a menu background. Load the whole background?</source>
        <translation>Bu dosya bir menü arka planının parçalarından biri. Arka planın tamamı yüklensin mi?</translation>
    </message>
    <message>
        <source>An HD background of %1 × %2 is drawn only when the game&apos;s &quot;%3&quot; says hd_background &quot;1&quot;. Mirelo adds that line (and keeps the file as it was first, so that it can be put back). Change it?</source>
        <translation>%1 × %2 boyutundaki HD arka plan yalnızca oyunun &quot;%3&quot; dosyasında hd_background &quot;1&quot; yazıyorsa çizilir. Mirelo bu satırı ekler (ve dosyayı geri yüklenebilmesi için önce olduğu gibi yedekler). Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Mirelo&apos;s HD background of %1 × %2 is in force in this game. Take it out again (its tiles, its layouts and the hd_background line of liblist.gam, all kept first), so that the game shows the 800 × 600 background? With No, the HD background is saved again too.</source>
        <translation>Mirelo&apos;nun %1 × %2 boyutundaki HD arka planı bu oyunda etkin. Oyunun 800 × 600 arka planı göstermesi için yeniden kaldırılsın mı (parçaları, düzenleri ve liblist.gam içindeki hd_background satırı; hepsi önce yedeklenir)? Hayır derseniz HD arka plan da yeniden kaydedilir.</translation>
    </message>
    <message>
        <source>The tiles were saved, but the game may not show them:

%1</source>
        <translation>Parçalar kaydedildi, ancak oyun bunları göstermeyebilir:

%1</translation>
    </message>
    <message>
        <source>The game shows Half-Life&apos;s HD background, not these tiles. Save the picture as Mirelo&apos;s HD background of %1 × %2 too? Mirelo then writes its own HD layouts into cstrike and sets hd_background &quot;1&quot; in its liblist.gam, keeping every file it replaces.</source>
        <translation>Oyun bu parçaları değil, Half-Life&apos;ın HD arka planını gösteriyor. Resim, Mirelo&apos;nun %1 × %2 boyutundaki HD arka planı olarak da kaydedilsin mi? Mirelo bu durumda kendi HD düzenlerini cstrike içine yazar ve liblist.gam dosyasında hd_background &quot;1&quot; ayarını yapar; değiştirdiği her dosyayı yedekler.</translation>
    </message>
    <message>
        <source>The picture was loaded, but part of it is damaged:

%1</source>
        <translation>Resim yüklendi, ancak bir kısmı hasarlı:

%1</translation>
    </message>
</context>
<context>
    <name>mirelo::Form1</name>
    <message>
        <source>Mirelo v0.1 Beta - CS Background Changer</source>
        <translation>Mirelo v0.1 Beta - CS Arka Plan Değiştirici</translation>
    </message>
    <message>
        <source>Save to Directory....</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Klasöre kaydet...</translation>
    </message>
    <message>
        <source>Last tile written</source>
        <extracomment>Name a screen reader says for the small picture of the last tile written; not shown</extracomment>
        <translation>Son yazılan parça</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>Name a screen reader says for the picture display; not shown</extracomment>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Framing</source>
        <extracomment>Label, at most about 8 characters
----------
Name a screen reader says for the Framing list; not shown</extracomment>
        <translation>Çerçeve</translation>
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
        <translation>Ebat</translation>
    </message>
    <message>
        <source>Show the game&apos;s menu</source>
        <extracomment>Check box caption, at most about 24 characters</extracomment>
        <translation>Oyunun menüsünü göster</translation>
    </message>
    <message>
        <source>The menu is drawn approximately.</source>
        <extracomment>Label, at most about 32 characters</extracomment>
        <translation>Menü yaklaşık olarak çizilir.</translation>
    </message>
    <message>
        <source>Kept backgrounds...</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Yedekler...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Framing note</source>
        <extracomment>Name a screen reader says for the line about the framing; not shown</extracomment>
        <translation>Çerçeveleme notu</translation>
    </message>
    <message>
        <source>Save status</source>
        <extracomment>Name a screen reader says for the line that says what the last save did; not shown</extracomment>
        <translation>Kayıt durumu</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Name a screen reader says for the progress bar; not shown</extracomment>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Load Image</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Resim yükle</translation>
    </message>
    <message>
        <source>Mirelo - CS Background Changer</source>
        <extracomment>Caption line under the title; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Mirelo - CS Arka Planları</translation>
    </message>
    <message>
        <source>Play on cs.mirelo.example</source>
        <extracomment>Second caption line; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Oyna: cs.mirelo.example</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>The clipboard holds no picture. Copy a picture, or a picture file, first.</source>
        <translation>Panoda resim yok. Önce bir resim ya da resim dosyası kopyalayın.</translation>
    </message>
    <message>
        <source>Mirelo reads only pictures on this computer and downloads nothing: &quot;%1&quot; is on the web. Save the picture from the browser first, then load it or drop the file.</source>
        <extracomment>%1 is the web address of the picture that was dropped</extracomment>
        <translation>Mirelo yalnızca bu bilgisayardaki resimleri okur ve hiçbir şey indirmez: &quot;%1&quot; web&apos;de. Önce resmi tarayıcıdan kaydedin, ardından yükleyin ya da dosyayı sürükleyip bırakın.</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Yapıştırılan resim</translation>
    </message>
    <message>
        <source>There is no picture to save yet. Load a picture first with &quot;Load Image&quot;.</source>
        <translation>Kaydedilecek bir resim henüz yok. Önce &quot;Resim yükle&quot; ile bir resim yükleyin.</translation>
    </message>
</context>
<context>
    <name>mirelo::FramingChoices</name>
    <message>
        <source>%1 (this screen)</source>
        <extracomment>%1 is a screen shape such as 16:9 or a size such as 2560 × 1440; the list is about 20 characters wide</extracomment>
        <translation>%1 (bu ekran)</translation>
    </message>
    <message>
        <source>Stretch</source>
        <extracomment>The Framing choices, in a list about 14 characters wide</extracomment>
        <translation>Uzat</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Doldur</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Sığdır</translation>
    </message>
    <message>
        <source>How the picture meets the player&apos;s screen</source>
        <translation>Resmin oyuncunun ekranına nasıl yerleşeceği</translation>
    </message>
    <message>
        <source>Stretch: the whole picture, stretched to the screen&apos;s shape; a picture of another shape looks wider or narrower</source>
        <translation>Uzat: resmin tamamı, ekranın oranına uzatılır; oranı farklı bir resim daha geniş ya da daha dar görünür</translation>
    </message>
    <message>
        <source>Fill: the largest part of the picture that has the screen&apos;s shape; drag the picture to choose the part</source>
        <translation>Doldur: resmin, ekranın oranına sahip en büyük kısmı; kısmı seçmek için resmi sürükleyin</translation>
    </message>
    <message>
        <source>Fit: the whole picture in its own shape, with black bars to the screen&apos;s shape</source>
        <translation>Sığdır: resmin tamamı kendi oranında, ekranın oranına kadar siyah şeritlerle</translation>
    </message>
    <message>
        <source>The shape of the player&apos;s screen: the game stretches its menu background over all of it</source>
        <translation>Oyuncunun ekranının oranı: oyun menü arka planını ekranın tamamına uzatır</translation>
    </message>
    <message>
        <source>%1 (the game&apos;s layout)</source>
        <extracomment>An entry of the Size list, at most about 30 characters; %1 is a size such as &quot;1920 × 1080&quot;</extracomment>
        <translation>%1 (oyun düzeni)</translation>
    </message>
    <message>
        <source>This background is put together from its tiles, the game&apos;s frame already: it is saved as it is, whatever Framing and Screen say.</source>
        <extracomment>Framing and Screen are the captions of the two choices</extracomment>
        <translation>Bu arka plan kendi parçalarından birleştirildi ve zaten oyunun çerçevesinde: Çerçeve ve Ekran ne olursa olsun olduğu gibi kaydedilir.</translation>
    </message>
    <message>
        <source>The part chosen is smaller than the screen: it will look soft.</source>
        <translation>Seçilen kısım ekrandan küçük: bulanık görünecek.</translation>
    </message>
    <message>
        <source>%1 (the game, this screen)</source>
        <extracomment>A screen shape (&quot;16:9&quot;) that both the game and the screen Mirelo runs on have</extracomment>
        <translation>%1 (oyun, bu ekran)</translation>
    </message>
    <message>
        <source>%1 (the game)</source>
        <extracomment>A screen shape (&quot;4:3&quot;): that of the resolution the game runs at
----------
An HD size (&quot;1680 × 1050&quot;): the resolution the game runs at</extracomment>
        <translation>%1 (oyun)</translation>
    </message>
</context>
<context>
    <name>mirelo::frmKeptBackgrounds</name>
    <message>
        <source>The original</source>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>Damaged: it cannot be brought back</source>
        <translation>Hasarlı: geri yüklenemez</translation>
    </message>
    <message>
        <source>No tiles</source>
        <translation>Parça yok</translation>
    </message>
    <message>
        <source>1 tile missing</source>
        <translation>1 parça eksik</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles missing</source>
        <translation>
            <numerusform>%n parça eksik</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile not shown</source>
        <translation>1 parça gösterilemiyor</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles not shown</source>
        <translation>
            <numerusform>%n parça gösterilemiyor</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept backgrounds</source>
        <translation>Yedekler</translation>
    </message>
    <message>
        <source>Backgrounds of &quot;%1&quot;</source>
        <extracomment>%1 is a folder; the line&apos;s font shrinks to fit</extracomment>
        <translation>&quot;%1&quot; arka planları</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Arka planlar</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Bring back</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Brought back</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Geri yüklendi</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>%1 tarihinde yedeklenen arka plan geri yüklensin mi?

Solda şu an oyundaki, sağda geri yüklenecek arka plan var. Şu an oyundaki arka plan önce yedeklenir, böylece o da sonradan geri yüklenebilir.</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1 (the original)?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>%1 tarihinde yedeklenen arka plan (orijinal) geri yüklensin mi?

Solda şu an oyundaki, sağda geri yüklenecek arka plan var. Şu an oyundaki arka plan önce yedeklenir, böylece o da sonradan geri yüklenebilir.</translation>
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
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Note: Save to your CS Dir</source>
        <translation>Not: CS klasörünüze kaydedin</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Klasörler</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Talimatlar</translation>
    </message>
</context>
<context>
    <name>mirelo::frm_FileSelect</name>
    <message>
        <source>Select a Directory to Save to</source>
        <translation>Kaydedilecek klasörü seçin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Button caption, at most about 16 characters</extracomment>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Klasörler</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Resim dosyaları</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>Resim bilgileri</translation>
    </message>
    <message>
        <source>Resize notice</source>
        <translation>Yeniden boyutlandırma uyarısı</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Resim okunuyor</translation>
    </message>
    <message>
        <source>Image will be Re-sized</source>
        <translation>Resim yeniden boyutlandırılacak</translation>
    </message>
</context>
</TS>
