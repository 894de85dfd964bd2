<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>app</name>
    <message>
        <source>Turns a picture into the Counter-Strike menu background.</source>
        <translation>Transforma uma imagem no fundo do menu do Counter-Strike.</translation>
    </message>
    <message>
        <source>The picture to start with, loaded as &quot;Load Image&quot; does.</source>
        <translation>A imagem inicial, carregada como faz o botão &quot;Carregar imagem&quot;.</translation>
    </message>
</context>
<context>
    <name>background</name>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>já existe uma pasta com esse nome</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>a pasta do arquivo não existe</translation>
    </message>
    <message>
        <source>Cannot write the HD background: no picture has been loaded. Load a picture first.</source>
        <translation>Não é possível gravar o fundo HD: nenhuma imagem foi carregada. Carregue uma imagem primeiro.</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is missing.</source>
        <translation>Não é possível ler o fundo em &quot;%1&quot;: falta a peça &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the background in &quot;%1&quot;: the tile &quot;%2&quot; is %3 × %4 pixels, not %5 × %6.</source>
        <translation>Não é possível ler o fundo em &quot;%1&quot;: a peça &quot;%2&quot; tem %3 × %4 pixels, e não %5 × %6.</translation>
    </message>
    <message>
        <source>Cannot write the background: no picture has been loaded. Load a picture first.</source>
        <translation>Não é possível gravar o fundo: nenhuma imagem foi carregada. Carregue uma imagem primeiro.</translation>
    </message>
    <message>
        <source>Cannot write the background: the picture is %1 × %2 pixels, not 800 × 600.</source>
        <translation>Não é possível gravar o fundo: a imagem tem %1 × %2 pixels, e não 800 × 600.</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>Fundo salvo em &quot;%1&quot; às %2; nenhum fundo anterior desta pasta está guardado.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot; at %2; the background it replaced is kept: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>Fundo salvo em &quot;%1&quot; às %2; o fundo substituído foi guardado e pode ser restaurado em &quot;Fundos guardados...&quot;.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>Fundo guardado restaurado em &quot;%1&quot; às %2; nenhum fundo anterior desta pasta está guardado.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot; at %2; the one it replaced is kept too: &quot;Kept backgrounds...&quot; brings it back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>Fundo guardado restaurado em &quot;%1&quot; às %2; o que foi substituído também foi guardado e pode ser restaurado em &quot;Fundos guardados...&quot;.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; no earlier background of this folder is kept.</source>
        <translation>Fundo HD do Mirelo removido do jogo de &quot;%1&quot; às %2; nenhum fundo anterior desta pasta está guardado.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot; at %2; the files it changed are kept: &quot;Kept backgrounds...&quot; brings them back.</source>
        <extracomment>&quot;Kept backgrounds...&quot; is the caption of the window&apos;s button that shows them</extracomment>
        <translation>Fundo HD do Mirelo removido do jogo de &quot;%1&quot; às %2; os arquivos alterados foram guardados e podem ser restaurados em &quot;Fundos guardados...&quot;.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Fundo salvo em &quot;%1&quot;; nenhum fundo anterior desta pasta está guardado.</translation>
    </message>
    <message>
        <source>Saved the background into &quot;%1&quot;; the background it replaced is kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Fundo salvo em &quot;%1&quot;; o fundo substituído foi guardado e pode ser restaurado com &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Fundo guardado restaurado em &quot;%1&quot;; nenhum fundo anterior desta pasta está guardado.</translation>
    </message>
    <message>
        <source>Put a kept background back into &quot;%1&quot;; the one it replaced is kept too: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings it back.</source>
        <translation>Fundo guardado restaurado em &quot;%1&quot;; o que foi substituído também foi guardado e pode ser restaurado com &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; no earlier background of this folder is kept.</source>
        <translation>Fundo HD do Mirelo removido do jogo de &quot;%1&quot;; nenhum fundo anterior desta pasta está guardado.</translation>
    </message>
    <message>
        <source>Took Mirelo&apos;s HD background out of the game of &quot;%1&quot;; the files it changed are kept: &apos;mirelo-export --restore &quot;%1&quot;&apos; brings them back.</source>
        <translation>Fundo HD do Mirelo removido do jogo de &quot;%1&quot;; os arquivos alterados foram guardados e podem ser restaurados com &apos;mirelo-export --restore &quot;%1&quot;&apos;.</translation>
    </message>
    <message>
        <source>Another save into &quot;%1&quot; is under way, so nothing was written. Try again once it has ended.</source>
        <translation>Outro salvamento em &quot;%1&quot; está em andamento, por isso nada foi gravado. Tente de novo quando ele terminar.</translation>
    </message>
    <message>
        <source>Cannot make the lock file &quot;%1&quot; that keeps two saves apart, so nothing was written.</source>
        <translation>Não é possível criar o arquivo de bloqueio &quot;%1&quot;, que impede dois salvamentos ao mesmo tempo, por isso nada foi gravado.</translation>
    </message>
    <message>
        <source>Cannot write the HD background into &quot;%1&quot;: it goes only into a Counter-Strike game&apos;s cstrike/resource/background folder. Nothing was written.</source>
        <translation>Não é possível gravar o fundo HD em &quot;%1&quot;: ele só pode ir para a pasta cstrike/resource/background de um jogo Counter-Strike. Nada foi gravado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game&apos;s background folder, so it has no HD background to take out. Nothing was changed.</source>
        <translation>&quot;%1&quot; não é a pasta de fundo de um jogo Counter-Strike, então não há fundo HD para remover. Nada foi alterado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is empty.</source>
        <translation>&quot;%1&quot; está vazio.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2 × %3 pixels, not %4 × %5.</source>
        <translation>&quot;%1&quot; tem %2 × %3 pixels, e não %4 × %5.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture of %2 × %3 pixels.</source>
        <translation>&quot;%1&quot; não é uma imagem de %2 × %3 pixels.</translation>
    </message>
    <message>
        <source>Now in the game</source>
        <extracomment>A caption under a small picture, at most about 24 characters</extracomment>
        <translation>Agora no jogo</translation>
    </message>
    <message>
        <source>The kept set &quot;%1&quot; has no readable list of its files.</source>
        <translation>O conjunto guardado &quot;%1&quot; não tem uma lista legível dos seus arquivos.</translation>
    </message>
    <message>
        <source>The kept file &quot;%1&quot; is gone.</source>
        <translation>O arquivo guardado &quot;%1&quot; não existe mais.</translation>
    </message>
    <message>
        <source>Cannot read the kept file &quot;%1&quot;: %2.</source>
        <translation>Não é possível ler o arquivo guardado &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot keep a copy of the background in &quot;%1&quot; before replacing it: &quot;%2&quot;: %3. Nothing was replaced.</source>
        <translation>Não é possível guardar uma cópia do fundo em &quot;%1&quot; antes de substituí-lo: &quot;%2&quot;: %3. Nada foi substituído.</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>não há pasta de dados</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>não é possível criar a pasta</translation>
    </message>
    <message>
        <source>the kept set cannot be put in place</source>
        <translation>não é possível colocar o conjunto guardado no lugar</translation>
    </message>
    <message>
        <source>Nothing has been kept for &quot;%1&quot; yet, so there is nothing to put back. The folder was left as it is.</source>
        <translation>Ainda não há nada guardado para &quot;%1&quot;, então não há o que restaurar. A pasta ficou como estava.</translation>
    </message>
    <message>
        <source>%1 A copy of it is kept before it is replaced, so nothing was replaced.</source>
        <extracomment>%1 is the sentence that says which file cannot be read and why</extracomment>
        <translation>%1 Antes de substituir um arquivo, o Mirelo guarda uma cópia dele; por isso, nada foi substituído.</translation>
    </message>
    <message>
        <source>The background kept on %1 cannot be put back, because it is damaged: %2 The folder &quot;%3&quot; was left as it is.</source>
        <translation>O fundo guardado em %1 não pode ser restaurado porque está danificado: %2 A pasta &quot;%3&quot; ficou como estava.</translation>
    </message>
</context>
<context>
    <name>base</name>
    <message>
        <source>the system could not put the file on the disk</source>
        <translation>o sistema não conseguiu gravar o arquivo no disco</translation>
    </message>
    <message>
        <source>The file is not there</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>O arquivo não existe</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Não é possível abrir o arquivo</translation>
    </message>
    <message>
        <source>Not a picture Mirelo reads</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Não é uma imagem que o Mirelo lê</translation>
    </message>
    <message>
        <source>A kind Mirelo cannot read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Um tipo que o Mirelo não lê</translation>
    </message>
    <message>
        <source>The file is damaged</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>O arquivo está danificado</translation>
    </message>
    <message>
        <source>The picture is too large</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>A imagem é grande demais</translation>
    </message>
    <message>
        <source>Not enough memory to read it</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Memória insuficiente para a leitura</translation>
    </message>
    <message>
        <source>This is a folder</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Isto é uma pasta</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>O arquivo está vazio</translation>
    </message>
    <message>
        <source>The file cannot be read</source>
        <extracomment>A notice in the open dialog; its font shrinks to fit about 28 characters</extracomment>
        <translation>Não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;the file does not exist&quot;</extracomment>
        <translation>Não é possível ler &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file&apos;s path, %2 why, for example &quot;a folder of that name is in the way&quot;</extracomment>
        <translation>Não é possível gravar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two items of a longer list; %2 is the next item</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;a, b and c&quot;; %1 holds every item before the last</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 lists three items, %n is how many more there are: &quot;a, b, c and 4 more&quot;</extracomment>
        <translation>
            <numerusform>%1 e mais %n</numerusform>
            <numerusform>%1 e mais %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dialogs</name>
    <message>
        <source>FileName: %1</source>
        <translation>Nome do arquivo: %1</translation>
    </message>
    <message>
        <source>Width: %1</source>
        <translation>Largura: %1</translation>
    </message>
    <message>
        <source>Height: %1</source>
        <translation>Altura: %1</translation>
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
        <translation>Tamanho do arquivo: %1</translation>
    </message>
    <message>
        <source>ResUnits: %1</source>
        <translation>Unid. de resolução: %1</translation>
    </message>
    <message>
        <source>ResX: %1</source>
        <translation>Res. X: %1</translation>
    </message>
    <message>
        <source>ResY: %1</source>
        <translation>Res. Y: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>export</name>
    <message>
        <source>&quot;%1&quot; holds a whole background, which is the game&apos;s frame already: --frame, --screen and --focus do not apply to it and are ignored.</source>
        <translation>&quot;%1&quot; contém um fundo inteiro, que já é o quadro do jogo: --frame, --screen e --focus não se aplicam a ele e são ignorados.</translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3 de 12 peças, %n arquivo do fundo HD, o original, guardado para sempre
</numerusform>
            <numerusform>  %1  %2  %3 de 12 peças, %n arquivos do fundo HD, o original, guardado para sempre
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  %1  %2  %3 of 12 tiles, %n files of the HD background
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>
            <numerusform>  %1  %2  %3 de 12 peças, %n arquivo do fundo HD
</numerusform>
            <numerusform>  %1  %2  %3 de 12 peças, %n arquivos do fundo HD
</numerusform>
        </translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles, the original, kept for good
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3 de 12 peças, o original, guardado para sempre
</translation>
    </message>
    <message>
        <source>  %1  %2  %3 of 12 tiles
</source>
        <extracomment>%1 is when it was kept, %2 its name, %3 how many tiles it holds; keep the leading spaces</extracomment>
        <translation>  %1  %2  %3 de 12 peças
</translation>
    </message>
    <message>
        <source>the preview cannot draw text here.</source>
        <translation>a pré-visualização não consegue desenhar texto aqui.</translation>
    </message>
    <message>
        <source>the picture cannot be encoded</source>
        <translation>não é possível codificar a imagem</translation>
    </message>
    <message>
        <source>The preview &quot;%1&quot; cannot be written: %2.</source>
        <translation>Não é possível gravar a pré-visualização &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Kept for %1 in %2:
</source>
        <translation>Guardados para %1 em %2:
</translation>
    </message>
    <message>
        <source>  nothing yet
</source>
        <translation>  nada ainda
</translation>
    </message>
    <message>
        <source>The game of &quot;%1&quot; has no HD background of Mirelo&apos;s to take out; nothing was changed.
</source>
        <translation>O jogo de &quot;%1&quot; não tem fundo HD do Mirelo para remover; nada foi alterado.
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
        <translation>erro %1: %2</translation>
    </message>
    <message>
        <source>Try &apos;mirelo-export --help&apos; for more information.</source>
        <translation>Use &apos;mirelo-export --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be combined with another action</source>
        <translation>&apos;%1&apos; não pode ser combinado com outra ação</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção &apos;%1&apos; precisa de um valor</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;--game&apos; needs a DIR</source>
        <translation>a opção &apos;--game&apos; precisa de DIR</translation>
    </message>
    <message>
        <source>option &apos;--preview&apos; needs a FILE</source>
        <translation>a opção &apos;--preview&apos; precisa de FILE</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;--hd&apos;: expected WxH in whole numbers, at least 640x480, or off</source>
        <translation>valor inválido &apos;%1&apos; para a opção &apos;--hd&apos;: esperado WxH em números inteiros, no mínimo 640x480, ou off</translation>
    </message>
    <message>
        <source>expected stretch, fill or fit</source>
        <translation>esperado stretch, fill ou fit</translation>
    </message>
    <message>
        <source>expected W:H in whole numbers, from 1:4 to 4:1</source>
        <translation>esperado W:H em números inteiros, de 1:4 a 4:1</translation>
    </message>
    <message>
        <source>expected a number from 1 to 8</source>
        <translation>esperado um número de 1 a 8</translation>
    </message>
    <message>
        <source>expected X,Y, each from 0 to 1</source>
        <translation>esperado X,Y, cada um de 0 a 1</translation>
    </message>
    <message>
        <source>invalid value &apos;%1&apos; for option &apos;%2&apos;: %3</source>
        <translation>valor inválido &apos;%1&apos; para a opção &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;--focus&apos; needs &apos;--frame fill&apos;: only fill centres on a point</source>
        <translation>&apos;--focus&apos; precisa de &apos;--frame fill&apos;: só o fill se centraliza em um ponto</translation>
    </message>
    <message>
        <source>&apos;--zoom&apos; needs &apos;--frame fill&apos;: only fill zooms into the picture</source>
        <translation>&apos;--zoom&apos; precisa de &apos;--frame fill&apos;: só o fill amplia a imagem</translation>
    </message>
    <message>
        <source>&apos;--screen %1&apos; disagrees with &apos;--hd %2&apos;, whose shape it is</source>
        <translation>&apos;--screen %1&apos; não confere com o formato de &apos;--hd %2&apos;</translation>
    </message>
    <message>
        <source>&apos;--list-games&apos; takes no names and no other option</source>
        <translation>&apos;--list-games&apos; não aceita nomes nem outras opções</translation>
    </message>
    <message numerus="yes">
        <source>expected a PICTURE and at most one FOLDER, got %n name(s)</source>
        <translation>
            <numerusform>esperado um PICTURE e no máximo um FOLDER, mas foi recebido %n nome</numerusform>
            <numerusform>esperado um PICTURE e no máximo um FOLDER, mas foram recebidos %n nomes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;--hd off&apos; takes at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>&apos;--hd off&apos; aceita no máximo um FOLDER, mas recebeu %n nome</numerusform>
            <numerusform>&apos;--hd off&apos; aceita no máximo um FOLDER, mas recebeu %n nomes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected at most one FOLDER, got %n names</source>
        <translation>
            <numerusform>esperado no máximo um FOLDER, mas foi recebido %n nome</numerusform>
            <numerusform>esperado no máximo um FOLDER, mas foram recebidos %n nomes</numerusform>
        </translation>
    </message>
    <message>
        <source>name either a FOLDER or the game with &apos;--game&apos;, not both</source>
        <translation>indique FOLDER ou o jogo com &apos;--game&apos;, não os dois</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no Counter-Strike game folder: name the cstrike folder that holds liblist.gam, or the Half-Life folder above it.</source>
        <translation>&quot;%1&quot; não é uma pasta de jogo do Counter-Strike: indique a pasta cstrike que contém o liblist.gam ou a pasta do Half-Life acima dela.</translation>
    </message>
    <message>
        <source>%1
Name the FOLDER, or the game folder with --game DIR.</source>
        <extracomment>%1 says that no game was found and where it was looked for</extracomment>
        <translation>%1
Indique FOLDER ou a pasta do jogo com --game DIR.</translation>
    </message>
    <message>
        <source>&apos;--hd&apos; needs a game, and &quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it. Nothing was written.</source>
        <translation>&apos;--hd&apos; precisa de um jogo, e &quot;%1&quot; não está em nenhuma instalação do Counter-Strike: não há pasta cstrike com liblist.gam nela nem acima dela. Nada foi gravado.</translation>
    </message>
    <message>
        <source>no Counter-Strike installation found. Steam was looked for in:
  %1</source>
        <translation>nenhuma instalação do Counter-Strike encontrada. A Steam foi procurada em:
  %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lies in no Counter-Strike installation: there is no cstrike folder holding liblist.gam in it or above it.</source>
        <translation>&quot;%1&quot; não está em nenhuma instalação do Counter-Strike: não há pasta cstrike com liblist.gam nela nem acima dela.</translation>
    </message>
    <message>
        <source>Framed for a %1 screen: the game in &quot;%2&quot; runs at %3 × %4 (%5, &quot;%6&quot;). --screen W:H frames for another.</source>
        <extracomment>%1 a screen shape (&quot;16:10&quot;), %2 a folder, %3 × %4 the resolution, %5 where it was read (&quot;the game&apos;s settings&quot;, &quot;the launch options&quot;), %6 the file</extracomment>
        <translation>Ajustado para uma tela %1: o jogo em &quot;%2&quot; roda em %3 × %4 (%5, &quot;%6&quot;). --screen W:H ajusta para outra.</translation>
    </message>
    <message>
        <source>Framed for a 4:3 screen: the resolution the game in &quot;%1&quot; runs at is not known. --screen W:H names the player&apos;s.</source>
        <translation>Ajustado para uma tela 4:3: não se sabe em que resolução o jogo em &quot;%1&quot; roda. --screen W:H indica o formato da tela do jogador.</translation>
    </message>
    <message numerus="yes">
        <source>Found %n Counter-Strike installations; this works on the first, &quot;%1&quot; (%2). Name another with --game DIR (--list-games lists them).</source>
        <translation>
            <numerusform>%n instalação do Counter-Strike encontrada; usa-se a primeira, &quot;%1&quot; (%2). Indique outra com --game DIR (--list-games lista todas).</numerusform>
            <numerusform>%n instalações do Counter-Strike encontradas; usa-se a primeira, &quot;%1&quot; (%2). Indique outra com --game DIR (--list-games lista todas).</numerusform>
        </translation>
    </message>
    <message>
        <source>Xash3D FWGS was looked for in:
  %1</source>
        <translation>O Xash3D FWGS foi procurado em:
  %1</translation>
    </message>
    <message>
        <source>Wine prefixes looked in:
  %1</source>
        <translation>Prefixos do Wine pesquisados:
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
Grava em FOLDER as doze peças do fundo do menu do Counter-Strike
(800_&lt;row&gt;_&lt;column&gt;_loading.tga) feitas a partir de PICTURE: todas ou nenhuma. Uma imagem
que não tenha 800 x 600 pixels é antes ajustada a esse tamanho (esticada, a menos que
--frame diga outra coisa); uma pasta com as doze peças é lida como a imagem única que
elas formam. Os arquivos com esses nomes são substituídos; nenhum outro arquivo em FOLDER
é alterado, e os arquivos que um salvamento substitui são antes guardados na pasta de
dados do Mirelo. Sem FOLDER, as peças vão para cstrike/resource/background da primeira
instalação do Counter-Strike encontrada (a da Steam, depois a do Xash3D FWGS, depois as
do Wine; a pasta é criada se não existir). Um salvamento ou uma restauração imprime na
saída padrão uma linha com o nome da pasta (a menos que se use --quiet). Em seguida, o
que impediria o jogo de mostrar as peças é informado na saída de erro padrão em linhas
que começam com &apos;mirelo-export: aviso:&apos;, assim como os danos encontrados ao carregar a
imagem. Uma pasta de peças já é o quadro do jogo: FRAMING não se aplica a ela.

FRAMING: o jogo estica o seu quadro de 800 x 600 sobre a tela inteira; o quadro é feito
para o formato da tela do jogador, de modo que a imagem mantenha nela as suas proporções:
  --frame stretch     a imagem inteira, sem manter as proporções (o padrão)
  --frame fill        a maior parte da imagem que tem o formato da tela
  --frame fit         a imagem inteira, com faixas pretas até o formato da tela
  --screen W:H        o formato da tela, de 1:4 a 4:1 (padrão: o formato da resolução em
                      que o jogo roda, quando os arquivos dele a indicam; senão, 4:3)
  --focus X,Y         o ponto em que o fill se centraliza, em frações da largura e da
                      altura da imagem, 0,0 o canto superior esquerdo (padrão 0.5,0.5);
                      só com --frame fill
  --zoom Z            quanto o fill amplia a imagem, de 1 (a maior parte dela com o
                      formato da tela) a 8 (uma parte 8 vezes mais estreita e mais
                      baixa), em torno do ponto de --focus; aceita decimais; só com
                      --frame fill

HD: o jogo desenha um fundo nítido de alta resolução quando o liblist.gam da cstrike
diz hd_background &quot;1&quot;:
  --hd WxH            grava também o fundo HD do Mirelo para uma tela W x H (o formato da
                      tela passa a ser W:H; no mínimo 640x480; acima de 3840x1600, o maior
                      tamanho desse formato que caiba nesse limite): as peças
                      mirelo_hd_&lt;row&gt;_&lt;column&gt;.tga ao lado das doze,
                      cstrike/resource/HD_BackgroundLayout.txt e
                      HD_BackgroundLoadingLayout.txt, e a opção hd_background no
                      liblist.gam, em um só salvamento, guardado antes como qualquer
                      salvamento. Precisa de um jogo: o encontrado, o de --game ou aquele
                      em que FOLDER está; os arquivos vão para esse jogo. Enquanto o fundo
                      HD do Mirelo estiver ativo, todo salvamento também o grava.
  --hd off            remove de novo o fundo HD do Mirelo e a linha hd_background,
                      guardando tudo antes (uma linha na saída padrão informa isso, como
                      após um salvamento)

  --game DIR          o jogo em que gravar (ou com que trabalhar): uma pasta cstrike com
                      o liblist.gam, ou a pasta do Half-Life (ou do Xash3D FWGS) acima dela,
                      da Steam, do Xash3D FWGS, do Wine ou uma cópia independente
  --list-games        imprime cada instalação encontrada, uma por linha: a pasta cstrike,
                      o tipo e a resolução em que ela roda (WxH, ou unknown), separados
                      por tabulações
  --check             não grava nada; verifica FOLDER (ou a pasta de fundo do jogo)
  --restore           restaura os arquivos que o último salvamento em FOLDER substituiu
  --restore-original  restaura os primeiros arquivos guardados para FOLDER
  --backups           lista os conjuntos guardados para FOLDER, do mais novo ao mais antigo
  --quiet             não imprime nada na saída padrão após um salvamento ou restauração, nem
                      a nota sobre a tela para a qual o quadro foi feito
  --preview FILE.png  não grava peças; grava a tela do jogador (no formato de --screen,
                      com 1920 pixels de largura; com --hd WxH, W x H pixels e o fundo
                      HD) como um salvamento a deixaria, com o menu principal do jogo
                      desenhado sobre a imagem, como imagem PNG: o menu do jogo em que
                      FOLDER está, senão o de --game DIR, senão o do jogo encontrado,
                      senão o padrão
  --help              mostra este texto e sai
  --version           mostra a versão e sai
  --                  trata todos os argumentos seguintes como nomes, mesmo os que
                      começam com hífen
As opções que recebem um valor o recebem no argumento seguinte ou após &apos;=&apos; (--frame=fill).

Códigos de saída: 0 gravado (ou verificado, ou listado), 1 falha da imagem ou da pasta,
nenhum jogo encontrado, o jogo não consegue desenhar o fundo HD pedido ou nada guardado
para restaurar, 2 uso incorreto. Os avisos não o alteram.
</translation>
    </message>
</context>
<context>
    <name>framing</name>
    <message>
        <source>This picture is %1 and the screen %2: Stretch widens it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Imagem %1, tela %2: Esticar a alarga; Preencher ou Encaixar mantêm o formato</translation>
    </message>
    <message>
        <source>This picture is %1 and the screen %2: Stretch narrows it; Fill or Fit keep its shape</source>
        <extracomment>%1 and %2 are shapes such as 4:3; Stretch, Fill and Fit are the Framing choices&apos; captions. A line above the choices, with room for about 80 characters</extracomment>
        <translation>Imagem %1, tela %2: Esticar a estreita; Preencher ou Encaixar mantêm o formato</translation>
    </message>
</context>
<context>
    <name>frmKeptBackgrounds</name>
    <message>
        <source>Nothing has been kept for this folder yet. Every save keeps the background it replaces, and it is listed here.</source>
        <translation>Ainda não há nada guardado para esta pasta. Cada salvamento guarda o fundo que substitui, e ele aparece listado aqui.</translation>
    </message>
</context>
<context>
    <name>frmSaveImage</name>
    <message>
        <source>Select a dir to output your background file to. For the background to be displayed it must be saved to (or copied to) the CS sub dir resource\background. eg c:\Program Files\steam\steamApp\&lt;your_email&gt;\counter-strike \cstrike\resource\background  NOTE: The current background file WILL be overwritten without wanring.</source>
        <extracomment>The save dialog&apos;s instructions, shown in a box of about 30 characters by 10 lines</extracomment>
        <translation>Selecione uma pasta onde salvar o arquivo de fundo. Para que o fundo seja exibido, ele precisa ser salvo (ou copiado) na subpasta resource\background do CS. Ex.: c:\Program Files\steam\steamApp\&lt;seu_email&gt;\counter-strike \cstrike\resource\background  ATENÇÃO: o arquivo de fundo atual SERÁ substituído sem aviso.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>O menu principal pode não mostrar o novo fundo exatamente como ajustado: o layout dele, &quot;%1&quot;, mistura modos de desenho, com algumas peças &quot;scaled&quot; e outras não, e o Mirelo ajusta a imagem pelo modo da maioria delas (esticada sobre a tela).</translation>
    </message>
    <message>
        <source>The main menu may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>O menu principal pode não mostrar o novo fundo exatamente como ajustado: o layout dele, &quot;%1&quot;, mistura modos de desenho, com algumas peças &quot;scaled&quot; e outras não, e o Mirelo ajusta a imagem pelo modo da maioria delas (cobrindo a tela).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (stretched over the screen).</source>
        <translation>A tela de carregamento pode não mostrar o novo fundo exatamente como ajustado: o layout dela, &quot;%1&quot;, mistura modos de desenho, com algumas peças &quot;scaled&quot; e outras não, e o Mirelo ajusta a imagem pelo modo da maioria delas (esticada sobre a tela).</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background exactly as framed: its layout &quot;%1&quot; mixes drawing modes, some tiles &quot;scaled&quot; and others not, and Mirelo frames the picture by the mode of most of them (covering the screen).</source>
        <translation>A tela de carregamento pode não mostrar o novo fundo exatamente como ajustado: o layout dela, &quot;%1&quot;, mistura modos de desenho, com algumas peças &quot;scaled&quot; e outras não, e o Mirelo ajusta a imagem pelo modo da maioria delas (cobrindo a tela).</translation>
    </message>
    <message>
        <source>The game has no layout for it: neither &quot;%1&quot; nor &quot;%2&quot; exists.</source>
        <translation>O jogo não tem layout para ela: não existe nem &quot;%1&quot; nem &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>O layout dela, &quot;%1&quot;, não pode ser lido (%2).</translation>
    </message>
    <message>
        <source>Its layout &quot;%1&quot; does not draw the saved tiles at their places: %2.</source>
        <translation>O layout dela, &quot;%1&quot;, não desenha as peças salvas nos seus lugares: %2.</translation>
    </message>
    <message>
        <source>%1 Mirelo never changes the files in valve; a standard layout saved as &quot;%2&quot; would be read in its place.</source>
        <extracomment>%1 says what the layout file does wrong; %2 is the path a standard layout would take</extracomment>
        <translation>%1 O Mirelo nunca altera os arquivos da pasta valve; um layout padrão salvo como &quot;%2&quot; seria lido no lugar dele.</translation>
    </message>
    <message>
        <source>The main menu will not show the new background; the loading screen will. %1</source>
        <translation>A tela do menu principal não vai mostrar o novo fundo; a tela de carregamento, sim. %1</translation>
    </message>
    <message>
        <source>The main menu will not show the new background. %1</source>
        <translation>A tela do menu principal não vai mostrar o novo fundo. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background; the loading screen will. %1</source>
        <translation>A tela do menu principal pode não mostrar o novo fundo; a tela de carregamento, sim. %1</translation>
    </message>
    <message>
        <source>The main menu may not show the new background. %1</source>
        <translation>A tela do menu principal pode não mostrar o novo fundo. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background; the main menu will. %1</source>
        <translation>A tela de carregamento não vai mostrar o novo fundo; a do menu principal, sim. %1</translation>
    </message>
    <message>
        <source>The loading screen will not show the new background. %1</source>
        <translation>A tela de carregamento não vai mostrar o novo fundo. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background; the main menu will. %1</source>
        <translation>A tela de carregamento pode não mostrar o novo fundo; a do menu principal, sim. %1</translation>
    </message>
    <message>
        <source>The loading screen may not show the new background. %1</source>
        <translation>A tela de carregamento pode não mostrar o novo fundo. %1</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show a tile from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds a tile of the same name (%2).</source>
        <extracomment>%1 is a folder of the game, %2 the tile&apos;s file name</extracomment>
        <translation>O menu principal e a tela de carregamento vão mostrar uma peça de &quot;%1&quot; no lugar da peça do novo fundo: o jogo procura nessa pasta antes da cstrike, e ela contém uma peça com o mesmo nome (%2).</translation>
    </message>
    <message numerus="yes">
        <source>The main menu and the loading screen will show %n tiles from &quot;%1&quot; in place of the new background&apos;s: the game looks in that folder before cstrike, and it holds %n tiles of the same names (%2).</source>
        <extracomment>%1 is a folder of the game, %2 lists the tiles&apos; file names</extracomment>
        <translation>
            <numerusform>O menu principal e a tela de carregamento vão mostrar %n peça de &quot;%1&quot; no lugar da peça do novo fundo: o jogo procura nessa pasta antes da cstrike, e ela contém %n peça com o mesmo nome (%2).</numerusform>
            <numerusform>O menu principal e a tela de carregamento vão mostrar %n peças de &quot;%1&quot; no lugar das peças do novo fundo: o jogo procura nessa pasta antes da cstrike, e ela contém %n peças com os mesmos nomes (%2).</numerusform>
        </translation>
    </message>
    <message>
        <source>The game will not show the new background: it was saved into &quot;%1&quot;, but this game reads its menu background from &quot;%2&quot;.</source>
        <translation>O jogo não vai mostrar o novo fundo: ele foi salvo em &quot;%1&quot;, mas este jogo lê o fundo do menu de &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 Whether the game uses its HD layouts is not known.</source>
        <extracomment>%1 says why liblist.gam cannot be read</extracomment>
        <translation>%1 Não se sabe se o jogo usa os seus layouts HD.</translation>
    </message>
    <message>
        <source>The main menu and the loading screen will show Half-Life&apos;s own picture from &quot;%1&quot;, not the new background: cstrike&apos;s liblist.gam turns the high-resolution background on (hd_background &quot;1&quot;), and cstrike has no high-resolution layout of its own.</source>
        <translation>O menu principal e a tela de carregamento vão mostrar a imagem do próprio Half-Life, de &quot;%1&quot;, e não o novo fundo: o liblist.gam da cstrike ativa o fundo de alta resolução (hd_background &quot;1&quot;), e a cstrike não tem um layout de alta resolução próprio.</translation>
    </message>
    <message>
        <source>%1 The HD background needs it changed, so nothing was written.</source>
        <extracomment>%1 says why liblist.gam cannot be read or changed</extracomment>
        <translation>%1 O fundo HD exige alterar esse arquivo, por isso nada foi gravado.</translation>
    </message>
    <message>
        <source>The game draws HD backgrounds of at most %1 × %2 pixels, so the HD background is made at %3 × %4 for the %5 × %6 screen; the game scales it up.</source>
        <translation>O jogo desenha fundos HD de no máximo %1 × %2 pixels, por isso o fundo HD é feito em %3 × %4 para a tela de %5 × %6; o jogo o amplia.</translation>
    </message>
    <message>
        <source>a copy outside Steam</source>
        <translation>uma cópia fora da Steam</translation>
    </message>
    <message>
        <source>Wine (prefix %1)</source>
        <translation>Wine (prefixo %1)</translation>
    </message>
    <message>
        <source>an older Half-Life engine</source>
        <translation>um motor mais antigo do Half-Life</translation>
    </message>
    <message>
        <source>Half-Life&apos;s engine</source>
        <translation>o motor do Half-Life</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no &quot;libraryfolders&quot; block.</source>
        <translation>&quot;%1&quot; foi ignorado: não contém o bloco &quot;libraryfolders&quot;.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;: a file of that name is in the way.</source>
        <translation>Não é possível criar a pasta &quot;%1&quot;: já existe um arquivo com esse nome.</translation>
    </message>
    <message>
        <source>Cannot create the folder &quot;%1&quot;.</source>
        <translation>Não é possível criar a pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>it is laid out for %1, not 800 × 600</source>
        <translation>ele é feito para %1, e não para 800 × 600</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <extracomment>A file the layout draws: %1 is its path in the game, %2 and %3 where its top left corner is</extracomment>
        <translation>%1 em %2 %3</translation>
    </message>
    <message>
        <source>%1 a second time</source>
        <extracomment>%1 is a tile&apos;s path in the game, drawn twice by the layout</extracomment>
        <translation>%1 pela segunda vez</translation>
    </message>
    <message>
        <source>it draws no tiles at all</source>
        <translation>ele não desenha nenhuma peça</translation>
    </message>
    <message>
        <source>it draws %1 instead</source>
        <translation>em vez delas, ele desenha %1</translation>
    </message>
    <message>
        <source>it leaves out %1</source>
        <translation>ele omite %1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two things wrong with a layout file, each a clause such as &quot;it draws no tiles at all&quot;</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>every backup name is taken</source>
        <translation>todos os nomes possíveis para a cópia já estão em uso</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A file&apos;s path in quotes, as the language quotes a path in a sentence</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old file as %2. Replace it?</source>
        <extracomment>%1 is a layout file&apos;s path, %2 the name its old content is kept under</extracomment>
        <translation>O Mirelo pode substituir %1 pelo layout padrão, que desenha as doze peças nos seus lugares, e guardar o arquivo antigo como %2. Substituí-lo?</translation>
    </message>
    <message>
        <source>Mirelo can replace %1 with the standard layout, which draws the twelve tiles at their places, and keep the old files as %2. Replace them?</source>
        <extracomment>%1 lists layout files, %2 the names their old contents are kept under, in the same order</extracomment>
        <translation>O Mirelo pode substituir %1 pelo layout padrão, que desenha as doze peças nos seus lugares, e guardar os arquivos antigos como %2. Substituí-los?</translation>
    </message>
    <message>
        <source>Cannot keep a copy of &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>Não é possível guardar uma cópia de &quot;%1&quot;: %2. O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>Cannot replace &quot;%1&quot;: %2. It was left as it was.</source>
        <translation>Não é possível substituir &quot;%1&quot;: %2. O arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>the launch options</source>
        <extracomment>Where the game&apos;s resolution was read</extracomment>
        <translation>as opções de inicialização</translation>
    </message>
    <message>
        <source>the game&apos;s settings</source>
        <translation>as configurações do jogo</translation>
    </message>
    <message>
        <source>the launch options and the game&apos;s settings</source>
        <translation>as opções de inicialização e as configurações do jogo</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot; foi ignorado: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>é maior que %1 MiB</translation>
    </message>
    <message>
        <source>line %1 holds binary data, not text</source>
        <translation>a linha %1 contém dados binários, e não texto</translation>
    </message>
    <message>
        <source>it ends inside a quoted string that starts on line %1</source>
        <translation>o arquivo termina dentro de um texto entre aspas iniciado na linha %1</translation>
    </message>
    <message>
        <source>it ends before the block &quot;%1&quot; opened on line %2 is closed</source>
        <translation>o arquivo termina antes de fechar o bloco &quot;%1&quot;, aberto na linha %2</translation>
    </message>
    <message>
        <source>line %1 has a &quot;}&quot; that closes no block</source>
        <translation>a linha %1 tem um &quot;}&quot; que não fecha nenhum bloco</translation>
    </message>
    <message>
        <source>line %1 opens a block that has no name</source>
        <translation>a linha %1 abre um bloco sem nome</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; on line %2 has no value</source>
        <translation>a chave &quot;%1&quot; na linha %2 não tem valor</translation>
    </message>
    <message>
        <source>it ends in the middle of a UTF-16 character</source>
        <translation>o arquivo termina no meio de um caractere UTF-16</translation>
    </message>
    <message>
        <source>it is not UTF-16 text</source>
        <translation>o arquivo não é texto UTF-16</translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n seconds: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>A busca pelo jogo em &quot;%1&quot; parou após %n segundo: a pasta contém mais do que o Mirelo examina. Se houver uma cópia do jogo ali, indique-a diretamente.</numerusform>
            <numerusform>A busca pelo jogo em &quot;%1&quot; parou após %n segundos: a pasta contém mais do que o Mirelo examina. Se houver uma cópia do jogo ali, indique-a diretamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped looking for the game in &quot;%1&quot; after %n folders: it holds more than Mirelo searches. A copy of the game there can be named outright.</source>
        <extracomment>%1 is the Wine prefix&apos;s drive_c folder</extracomment>
        <translation>
            <numerusform>A busca pelo jogo em &quot;%1&quot; parou após %n pasta: ela contém mais do que o Mirelo examina. Se houver uma cópia do jogo ali, indique-a diretamente.</numerusform>
            <numerusform>A busca pelo jogo em &quot;%1&quot; parou após %n pastas: ela contém mais do que o Mirelo examina. Se houver uma cópia do jogo ali, indique-a diretamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a registry file (it does not start with &quot;WINE REGISTRY Version 2&quot;, &quot;REGEDIT4&quot; or &quot;Windows Registry Editor Version 5.00&quot;)</source>
        <translation>não é um arquivo do Registro (não começa com &quot;WINE REGISTRY Version 2&quot;, &quot;REGEDIT4&quot; nem &quot;Windows Registry Editor Version 5.00&quot;)</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>it holds binary data, not text</source>
        <translation>contém dados binários, e não texto</translation>
    </message>
    <message>
        <source>Cannot write an HD background into the game in &quot;%1&quot;: its engine draws none (Half-Life&apos;s own HD layout, valve/resource/HD_BackgroundLayout.txt, is missing, as in the builds from before 2023). Nothing was written.</source>
        <translation>Não é possível gravar um fundo HD no jogo em &quot;%1&quot;: o motor dele não desenha nenhum (falta o layout HD do próprio Half-Life, valve/resource/HD_BackgroundLayout.txt, como nas versões anteriores a 2023). Nada foi gravado.</translation>
    </message>
    <message>
        <source>Checked the game in &quot;%1&quot; (%2) as %3 draws its menu.</source>
        <extracomment>%1 is a folder, %2 how the game was installed (&quot;Steam&quot;, &quot;Wine (prefix ...)&quot;), %3 an engine&apos;s name (&quot;Xash3D FWGS&quot;, &quot;Half-Life&apos;s engine&quot;, &quot;an older Half-Life engine&quot;)</extracomment>
        <translation>O jogo em &quot;%1&quot; (%2) foi verificado da forma como %3 desenha o menu dele.</translation>
    </message>
</context>
<context>
    <name>gamemenu</name>
    <message>
        <source>Passed over a damaged entry of &quot;%1&quot;: %2.</source>
        <extracomment>%1 is a file, %2 what is damaged and on which line</extracomment>
        <translation>Uma entrada danificada de &quot;%1&quot; foi ignorada: %2.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no Tokens block.</source>
        <translation>&quot;%1&quot; foi ignorado: não contém um bloco Tokens.</translation>
    </message>
    <message>
        <source>Skipped &quot;%1&quot;: it holds no entry of the main menu.</source>
        <translation>&quot;%1&quot; foi ignorado: não contém nenhuma entrada do menu principal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds more than %2 menu entries; the rest are left out.</source>
        <translation>&quot;%1&quot; contém mais de %2 entradas de menu; as demais foram deixadas de fora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the MenuLarge font no height from 1 to %2 pixels; that size is left out.</source>
        <translation>&quot;%1&quot; não dá à fonte MenuLarge uma altura de 1 a %2 pixels; esse tamanho foi deixado de fora.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no number of pixels from %4 to %5; the stock %6 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 to %5 the range it must lie in, %6 the stock value drawn instead</extracomment>
        <translation>&quot;%1&quot; define %2 como &quot;%3&quot;, que não é um número de pixels de %4 a %5; é usado o valor padrão, %6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives %2 &quot;%3&quot;, which is no colour; the stock %4 is drawn.</source>
        <extracomment>%1 is a file, %2 a setting&apos;s name, %3 its value; %4 the stock colour drawn instead</extracomment>
        <translation>&quot;%1&quot; define %2 como &quot;%3&quot;, que não é uma cor; é usada a cor padrão, %4.</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>The game&apos;s own main menu entries, as the game words them in this language</extracomment>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Find Servers</source>
        <translation>Procurar servidores</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>gameview</name>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its main menu.</source>
        <extracomment>%1 is a layout file&apos;s name</extracomment>
        <translation>O jogo não tem o layout &quot;%1&quot; para o menu principal.</translation>
    </message>
    <message>
        <source>The game has no layout &quot;%1&quot; for its loading screen.</source>
        <translation>O jogo não tem o layout &quot;%1&quot; para a tela de carregamento.</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; cannot be read (%2).</source>
        <extracomment>%1 is a layout file&apos;s path, %2 why it cannot be read</extracomment>
        <translation>O layout &quot;%1&quot; do menu principal não pode ser lido (%2).</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; cannot be read (%2).</source>
        <translation>O layout &quot;%1&quot; da tela de carregamento não pode ser lido (%2).</translation>
    </message>
    <message>
        <source>The main menu layout &quot;%1&quot; gives no usable resolution.</source>
        <extracomment>%1 is a layout file&apos;s path</extracomment>
        <translation>O layout &quot;%1&quot; do menu principal não indica nenhuma resolução utilizável.</translation>
    </message>
    <message>
        <source>The loading screen layout &quot;%1&quot; gives no usable resolution.</source>
        <translation>O layout &quot;%1&quot; da tela de carregamento não indica nenhuma resolução utilizável.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>&quot;%1&quot; não foi encontrado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 KiB, which no liblist.gam is; it was not read.</source>
        <translation>&quot;%1&quot; tem mais de %2 KiB, o que nenhum liblist.gam tem; ele não foi lido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2.</source>
        <translation>&quot;%1&quot; não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read whole.</source>
        <translation>&quot;%1&quot; não pode ser lido por inteiro.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds binary data, not the text a liblist.gam is; it was left as it is.</source>
        <translation>&quot;%1&quot; contém dados binários, e não o texto de um liblist.gam; ele ficou como estava.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it gives no usable resolution, or more than one.</source>
        <translation>O Mirelo não consegue preencher esse layout: ele não indica nenhuma resolução utilizável, ou indica mais de uma.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it is laid out for %1 × %2, and Mirelo fills layouts of at most %3 pixels a side.</source>
        <extracomment>%1 × %2 is the layout&apos;s resolution, %3 the largest side Mirelo fills</extracomment>
        <translation>O Mirelo não preenche esse layout: ele foi feito para %1 × %2, e o Mirelo só preenche layouts de no máximo %3 pixels por lado.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it draws %1 tiles, and Mirelo fills at most %2.</source>
        <translation>O Mirelo não preenche esse layout: ele desenha %1 peças, e o Mirelo preenche no máximo %2.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: it names &quot;%1&quot;, which lies outside the game&apos;s folder, and Mirelo writes nothing there.</source>
        <translation>O Mirelo não preenche esse layout: ele indica &quot;%1&quot;, que fica fora da pasta do jogo, e o Mirelo não grava nada ali.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws no tiles.</source>
        <translation>O Mirelo não consegue preencher esse layout: ele não desenha nenhuma peça.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at %2 %3, outside its %4 × %5.</source>
        <extracomment>%1 is a file name, %2 %3 the place it is drawn at, %4 × %5 the layout&apos;s size</extracomment>
        <translation>O Mirelo não consegue preencher esse layout: ele desenha &quot;%1&quot; em %2 %3, fora dos seus %4 × %5.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws two tiles at %1 %2.</source>
        <translation>O Mirelo não consegue preencher esse layout: ele desenha duas peças em %1 %2.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: no tile covers its place at %1 %2.</source>
        <translation>O Mirelo não consegue preencher esse layout: nenhuma peça cobre a posição %1 %2.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; lies in valve, which Mirelo never changes.</source>
        <translation>O Mirelo não preenche esse layout: a peça &quot;%1&quot; dele fica na pasta valve, que o Mirelo nunca altera.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: its tile &quot;%1&quot; is in neither cstrike nor valve.</source>
        <translation>O Mirelo não consegue preencher esse layout: a peça &quot;%1&quot; dele não está nem na cstrike nem na valve.</translation>
    </message>
    <message>
        <source>Mirelo does not fill its layout: its tile &quot;%1&quot; is no TGA file.</source>
        <translation>O Mirelo não preenche esse layout: a peça &quot;%1&quot; dele não é um arquivo TGA.</translation>
    </message>
    <message>
        <source>Mirelo cannot fill its layout: it draws &quot;%1&quot; at two places.</source>
        <translation>O Mirelo não consegue preencher esse layout: ele desenha &quot;%1&quot; em dois lugares.</translation>
    </message>
</context>
<context>
    <name>imaging</name>
    <message>
        <source>the imaging library gave no reason</source>
        <translation>a biblioteca de imagens não informou o motivo</translation>
    </message>
    <message>
        <source>the file is damaged: its picture data is broken</source>
        <translation>o arquivo está danificado: os dados da imagem estão corrompidos</translation>
    </message>
    <message>
        <source>the file is damaged: it ends before the picture does</source>
        <translation>o arquivo está danificado: ele termina antes da imagem</translation>
    </message>
    <message>
        <source>the file is damaged: its structure is broken</source>
        <translation>o arquivo está danificado: a sua estrutura está corrompida</translation>
    </message>
    <message>
        <source>the picture is stored in a way that Mirelo cannot read</source>
        <translation>a imagem está armazenada de um modo que o Mirelo não consegue ler</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo can read</source>
        <translation>a imagem é maior do que o Mirelo consegue ler</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2 (%3).</source>
        <translation>Não é possível ler &quot;%1&quot;: %2 (%3).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it needs more memory than the %2 MiB that Mirelo uses for pictures.</source>
        <translation>Não é possível ler &quot;%1&quot;: é preciso mais memória do que os %2 MiB que o Mirelo usa para imagens.</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>não é possível abrir o arquivo</translation>
    </message>
    <message>
        <source>it is not a picture of a type that Mirelo reads</source>
        <translation>não é uma imagem de um tipo que o Mirelo lê</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture&apos;s header is damaged (its checksum does not match).</source>
        <translation>Não é possível ler &quot;%1&quot;: o cabeçalho da imagem está danificado (a soma de verificação não confere).</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it ends before the picture does.</source>
        <translation>Não é possível ler &quot;%1&quot;: o arquivo está danificado: ele termina antes da imagem.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged in part, so some of it may show shifted, repeated or grey blocks (%2).</source>
        <translation>A imagem &quot;%1&quot; está parcialmente danificada, então partes dela podem aparecer deslocadas, repetidas ou como blocos cinza (%2).</translation>
    </message>
    <message>
        <source>the HEIF data is damaged</source>
        <translation>os dados HEIF estão danificados</translation>
    </message>
    <message>
        <source>it uses a HEIF variant that Mirelo does not read</source>
        <translation>usa uma variante de HEIF que o Mirelo não lê</translation>
    </message>
    <message>
        <source>the picture is larger than Mirelo accepts</source>
        <translation>a imagem é maior do que o Mirelo aceita</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>its pictures are coded in a way that Mirelo does not read</source>
        <translation>as suas imagens estão codificadas de um modo que o Mirelo não lê</translation>
    </message>
    <message>
        <source>it is an image sequence without a still picture, which Mirelo does not read</source>
        <translation>é uma sequência de imagens sem imagem estática, que o Mirelo não lê</translation>
    </message>
    <message>
        <source>the file gives the picture no size</source>
        <translation>o arquivo não informa o tamanho da imagem</translation>
    </message>
    <message>
        <source>the HEIF file holds no picture</source>
        <translation>o arquivo HEIF não contém nenhuma imagem</translation>
    </message>
    <message>
        <source>the JPEG XL data is damaged</source>
        <translation>os dados JPEG XL estão danificados</translation>
    </message>
    <message>
        <source>decoding it needs more than the %1 MiB that Mirelo allows</source>
        <translation>decodificá-lo exige mais do que os %1 MiB que o Mirelo permite</translation>
    </message>
    <message>
        <source>it is a JPEG XL picture of CMYK inks, which Mirelo does not read</source>
        <translation>é uma imagem JPEG XL em tintas CMYK, que o Mirelo não lê</translation>
    </message>
    <message>
        <source>the picture data is cut short</source>
        <translation>os dados da imagem estão incompletos</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>o arquivo não contém nenhuma imagem</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it holds no picture.</source>
        <translation>Não é possível ler &quot;%1&quot;: o arquivo está danificado: ele não contém nenhuma imagem.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: out of memory.</source>
        <translation>Não é possível ler &quot;%1&quot;: memória insuficiente.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the picture is %2 × %3 pixels, more than the %4 megapixels (at most %5 pixels a side) that Mirelo accepts.</source>
        <translation>Não é possível ler &quot;%1&quot;: a imagem tem %2 × %3 pixels, mais do que os %4 megapixels (no máximo %5 pixels por lado) que o Mirelo aceita.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is damaged: it gives the picture no size.</source>
        <translation>Não é possível ler &quot;%1&quot;: o arquivo está danificado: ele não informa o tamanho da imagem.</translation>
    </message>
    <message>
        <source>the picture is %1 × %2 pixels, more than the %3 megapixels (at most %4 pixels a side) that Mirelo accepts</source>
        <translation>a imagem tem %1 × %2 pixels, mais do que os %3 megapixels (no máximo %4 pixels por lado) que o Mirelo aceita</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is not a picture of a type that Mirelo reads.</source>
        <translation>Não é possível ler &quot;%1&quot;: não é uma imagem de um tipo que o Mirelo lê.</translation>
    </message>
    <message>
        <source>the WebP data is damaged or cut short</source>
        <translation>os dados WebP estão danificados ou incompletos</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is empty.</source>
        <translation>Não é possível ler &quot;%1&quot;: o arquivo está vazio.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file is larger than the %2 MiB that Mirelo reads.</source>
        <extracomment>%1 names the picture, %2 is a number of mebibytes</extracomment>
        <translation>Não é possível ler &quot;%1&quot;: o arquivo é maior do que os %2 MiB que o Mirelo lê.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: there is no room to hold it (%2).</source>
        <extracomment>%1 names the picture, %2 is the system&apos;s reason</extracomment>
        <translation>Não é possível ler &quot;%1&quot;: não há espaço para armazená-lo (%2).</translation>
    </message>
    <message>
        <source>no file was named</source>
        <translation>nenhum arquivo foi indicado</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, e não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is larger than the %1 MiB that Mirelo reads</source>
        <translation>o arquivo é maior do que os %1 MiB que o Mirelo lê</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>The work was cancelled.</source>
        <translation>A operação foi cancelada.</translation>
    </message>
    <message>
        <source>Cannot resize: no picture has been loaded.</source>
        <translation>Não é possível redimensionar: nenhuma imagem foi carregada.</translation>
    </message>
    <message>
        <source>Cannot resize to %1 × %2 pixels.</source>
        <translation>Não é possível redimensionar para %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>Cannot resize the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Não é possível redimensionar a imagem: %1.</translation>
    </message>
    <message>
        <source>Cannot shrink: no picture has been loaded.</source>
        <translation>Não é possível reduzir: nenhuma imagem foi carregada.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture of %1 × %2 pixels to %3 × %4.</source>
        <translation>Não é possível reduzir a imagem de %1 × %2 pixels para %3 × %4.</translation>
    </message>
    <message>
        <source>Cannot shrink the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Não é possível reduzir a imagem: %1.</translation>
    </message>
    <message>
        <source>Cannot copy an area: no picture has been loaded.</source>
        <translation>Não é possível copiar uma área: nenhuma imagem foi carregada.</translation>
    </message>
    <message>
        <source>Cannot copy the area from (%1, %2) to (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>Não é possível copiar a área de (%1, %2) a (%3, %4): ela não está dentro da imagem de %5 × %6 pixels.</translation>
    </message>
    <message>
        <source>Cannot copy an area of the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Não é possível copiar uma área da imagem: %1.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: no picture has been loaded.</source>
        <translation>Não é possível ajustar a imagem: nenhuma imagem foi carregada.</translation>
    </message>
    <message>
        <source>Cannot frame the picture to %1 × %2 pixels.</source>
        <translation>Não é possível ajustar a imagem a %1 × %2 pixels.</translation>
    </message>
    <message>
        <source>Cannot frame the picture: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Não é possível ajustar a imagem: %1.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: no picture has been loaded.</source>
        <translation>Não é possível colocar uma imagem dentro de outra: nenhuma imagem foi carregada.</translation>
    </message>
    <message>
        <source>Cannot put a picture of %1 × %2 pixels at (%3, %4): it does not lie within the picture of %5 × %6 pixels.</source>
        <translation>Não é possível colocar uma imagem de %1 × %2 pixels em (%3, %4): ela não fica dentro da imagem de %5 × %6 pixels.</translation>
    </message>
    <message>
        <source>Cannot put a picture into another: %1.</source>
        <extracomment>%1 is why, for example &quot;out of memory&quot;</extracomment>
        <translation>Não é possível colocar uma imagem dentro de outra: %1.</translation>
    </message>
    <message>
        <source>Cannot write a TGA file: no picture has been loaded.</source>
        <translation>Não é possível gravar um arquivo TGA: nenhuma imagem foi carregada.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: it is larger than 65535 pixels a side.</source>
        <translation>Não é possível codificar a imagem como TGA: ela tem mais de 65535 pixels por lado.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: %1.</source>
        <translation>Não é possível codificar a imagem como TGA: %1.</translation>
    </message>
    <message>
        <source>Cannot encode the picture as TGA: out of memory.</source>
        <translation>Não é possível codificar a imagem como TGA: memória insuficiente.</translation>
    </message>
    <message>
        <source>it carries more than the %1 MiB of EXIF data and colour profile that Mirelo reads</source>
        <translation>contém mais do que os %1 MiB de dados EXIF e perfil de cor que o Mirelo lê</translation>
    </message>
    <message>
        <source>reading it would take more than the %1 MiB that Mirelo decodes a picture in</source>
        <translation>a leitura exigiria mais do que os %1 MiB que o Mirelo usa para decodificar uma imagem</translation>
    </message>
    <message>
        <source>the picture is more than the %1 pixels a side that Mirelo accepts</source>
        <translation>a imagem tem mais do que os %1 pixels por lado que o Mirelo aceita</translation>
    </message>
    <message>
        <source>its tiles of %1 × %2 pixels are larger than its picture of %3 × %4</source>
        <translation>os blocos de %1 × %2 pixels do arquivo são maiores que a imagem de %3 × %4</translation>
    </message>
    <message>
        <source>its colour profile is larger than the file</source>
        <translation>o perfil de cor é maior que o próprio arquivo</translation>
    </message>
</context>
<context>
    <name>main_window</name>
    <message>
        <source>Error %1

%2</source>
        <extracomment>%1 is the error&apos;s number, %2 what went wrong</extracomment>
        <translation>Erro %1

%2</translation>
    </message>
    <message>
        <source>This file is one tile of a menu background. Load the whole background?</source>
        <translation>Este arquivo é uma peça de um fundo de menu. Carregar o fundo inteiro?</translation>
    </message>
    <message>
        <source>An HD background of %1 × %2 is drawn only when the game&apos;s &quot;%3&quot; says hd_background &quot;1&quot;. Mirelo adds that line (and keeps the file as it was first, so that it can be put back). Change it?</source>
        <translation>Um fundo HD de %1 × %2 só é desenhado quando o &quot;%3&quot; do jogo tem hd_background &quot;1&quot;. O Mirelo adiciona essa linha (e guarda antes o arquivo como estava, para que possa ser restaurado). Alterar?</translation>
    </message>
    <message>
        <source>Mirelo&apos;s HD background of %1 × %2 is in force in this game. Take it out again (its tiles, its layouts and the hd_background line of liblist.gam, all kept first), so that the game shows the 800 × 600 background? With No, the HD background is saved again too.</source>
        <translation>O fundo HD de %1 × %2 do Mirelo está ativo neste jogo. Removê-lo (as peças, os layouts e a linha hd_background do liblist.gam, tudo guardado antes) para que o jogo mostre o fundo de 800 × 600? Com Não, o fundo HD também é salvo de novo.</translation>
    </message>
    <message>
        <source>The tiles were saved, but the game may not show them:

%1</source>
        <translation>As peças foram salvas, mas o jogo pode não mostrá-las:

%1</translation>
    </message>
    <message>
        <source>The game shows Half-Life&apos;s HD background, not these tiles. Save the picture as Mirelo&apos;s HD background of %1 × %2 too? Mirelo then writes its own HD layouts into cstrike and sets hd_background &quot;1&quot; in its liblist.gam, keeping every file it replaces.</source>
        <translation>O jogo mostra o fundo HD do Half-Life, e não estas peças. Salvar a imagem também como fundo HD do Mirelo de %1 × %2? O Mirelo então grava os próprios layouts HD na cstrike e define hd_background &quot;1&quot; no liblist.gam dela, guardando cada arquivo que substituir.</translation>
    </message>
    <message>
        <source>The picture was loaded, but part of it is damaged:

%1</source>
        <translation>A imagem foi carregada, mas parte dela está danificada:

%1</translation>
    </message>
</context>
<context>
    <name>mirelo::Form1</name>
    <message>
        <source>Mirelo v0.1 Beta - CS Background Changer</source>
        <translation>Mirelo v0.1 Beta - Fundos para o CS</translation>
    </message>
    <message>
        <source>Save to Directory....</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Salvar em pasta...</translation>
    </message>
    <message>
        <source>Last tile written</source>
        <extracomment>Name a screen reader says for the small picture of the last tile written; not shown</extracomment>
        <translation>Última peça gravada</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>Name a screen reader says for the picture display; not shown</extracomment>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Framing</source>
        <extracomment>Label, at most about 8 characters
----------
Name a screen reader says for the Framing list; not shown</extracomment>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Screen</source>
        <extracomment>Label, at most about 7 characters
----------
Name a screen reader says for the Screen list; not shown</extracomment>
        <translation>Tela</translation>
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
        <translation>Mostrar o menu do jogo</translation>
    </message>
    <message>
        <source>The menu is drawn approximately.</source>
        <extracomment>Label, at most about 32 characters</extracomment>
        <translation>O desenho do menu é aproximado.</translation>
    </message>
    <message>
        <source>Kept backgrounds...</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Fundos guardados...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Framing note</source>
        <extracomment>Name a screen reader says for the line about the framing; not shown</extracomment>
        <translation>Nota do ajuste</translation>
    </message>
    <message>
        <source>Save status</source>
        <extracomment>Name a screen reader says for the line that says what the last save did; not shown</extracomment>
        <translation>Status do salvamento</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Name a screen reader says for the progress bar; not shown</extracomment>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Load Image</source>
        <extracomment>Button caption, at most about 21 characters</extracomment>
        <translation>Carregar imagem</translation>
    </message>
    <message>
        <source>Mirelo - CS Background Changer</source>
        <extracomment>Caption line under the title; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Mirelo - Fundos para o CS</translation>
    </message>
    <message>
        <source>Play on cs.mirelo.example</source>
        <extracomment>Second caption line; its font shrinks to fit, so about 30 characters at most</extracomment>
        <translation>Jogue no cs.mirelo.example</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>The clipboard holds no picture. Copy a picture, or a picture file, first.</source>
        <translation>A área de transferência não contém nenhuma imagem. Primeiro copie uma imagem ou um arquivo de imagem.</translation>
    </message>
    <message>
        <source>Mirelo reads only pictures on this computer and downloads nothing: &quot;%1&quot; is on the web. Save the picture from the browser first, then load it or drop the file.</source>
        <extracomment>%1 is the web address of the picture that was dropped</extracomment>
        <translation>O Mirelo só lê imagens deste computador e não baixa nada: &quot;%1&quot; está na web. Primeiro salve a imagem pelo navegador; depois, carregue-a ou arraste o arquivo para cá.</translation>
    </message>
    <message>
        <source>Pasted picture</source>
        <translation>Imagem colada</translation>
    </message>
    <message>
        <source>There is no picture to save yet. Load a picture first with &quot;Load Image&quot;.</source>
        <translation>Ainda não há imagem para salvar. Carregue uma imagem primeiro com &quot;Carregar imagem&quot;.</translation>
    </message>
</context>
<context>
    <name>mirelo::FramingChoices</name>
    <message>
        <source>%1 (this screen)</source>
        <extracomment>%1 is a screen shape such as 16:9 or a size such as 2560 × 1440; the list is about 20 characters wide</extracomment>
        <translation>%1 (esta tela)</translation>
    </message>
    <message>
        <source>Stretch</source>
        <extracomment>The Framing choices, in a list about 14 characters wide</extracomment>
        <translation>Esticar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Encaixar</translation>
    </message>
    <message>
        <source>How the picture meets the player&apos;s screen</source>
        <translation>Como a imagem se ajusta à tela do jogador</translation>
    </message>
    <message>
        <source>Stretch: the whole picture, stretched to the screen&apos;s shape; a picture of another shape looks wider or narrower</source>
        <translation>Esticar: a imagem inteira, esticada até o formato da tela; uma imagem de outro formato fica mais larga ou mais estreita</translation>
    </message>
    <message>
        <source>Fill: the largest part of the picture that has the screen&apos;s shape; drag the picture to choose the part</source>
        <translation>Preencher: a maior parte da imagem que tem o formato da tela; arraste a imagem para escolher a parte</translation>
    </message>
    <message>
        <source>Fit: the whole picture in its own shape, with black bars to the screen&apos;s shape</source>
        <translation>Encaixar: a imagem inteira no seu próprio formato, com faixas pretas até o formato da tela</translation>
    </message>
    <message>
        <source>The shape of the player&apos;s screen: the game stretches its menu background over all of it</source>
        <translation>O formato da tela do jogador: o jogo estica o fundo do menu sobre toda ela</translation>
    </message>
    <message>
        <source>%1 (the game&apos;s layout)</source>
        <extracomment>An entry of the Size list, at most about 30 characters; %1 is a size such as &quot;1920 × 1080&quot;</extracomment>
        <translation>%1 (layout do jogo)</translation>
    </message>
    <message>
        <source>This background is put together from its tiles, the game&apos;s frame already: it is saved as it is, whatever Framing and Screen say.</source>
        <extracomment>Framing and Screen are the captions of the two choices</extracomment>
        <translation>Este fundo foi montado a partir das suas peças e já é o quadro do jogo: ele é salvo como está, independentemente de Ajuste e Tela.</translation>
    </message>
    <message>
        <source>The part chosen is smaller than the screen: it will look soft.</source>
        <translation>A parte escolhida é menor que a tela: vai ficar sem nitidez.</translation>
    </message>
    <message>
        <source>%1 (the game, this screen)</source>
        <extracomment>A screen shape (&quot;16:9&quot;) that both the game and the screen Mirelo runs on have</extracomment>
        <translation>%1 (o jogo, esta tela)</translation>
    </message>
    <message>
        <source>%1 (the game)</source>
        <extracomment>A screen shape (&quot;4:3&quot;): that of the resolution the game runs at
----------
An HD size (&quot;1680 × 1050&quot;): the resolution the game runs at</extracomment>
        <translation>%1 (o jogo)</translation>
    </message>
</context>
<context>
    <name>mirelo::frmKeptBackgrounds</name>
    <message>
        <source>The original</source>
        <translation>O original</translation>
    </message>
    <message>
        <source>Damaged: it cannot be brought back</source>
        <translation>Danificado: não pode ser restaurado</translation>
    </message>
    <message>
        <source>No tiles</source>
        <translation>Nenhuma peça</translation>
    </message>
    <message>
        <source>1 tile missing</source>
        <translation>1 peça faltando</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles missing</source>
        <translation>
            <numerusform>%n peça faltando</numerusform>
            <numerusform>%n peças faltando</numerusform>
        </translation>
    </message>
    <message>
        <source>1 tile not shown</source>
        <translation>1 peça sem visualização</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles not shown</source>
        <translation>
            <numerusform>%n peça sem visualização</numerusform>
            <numerusform>%n peças sem visualização</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept backgrounds</source>
        <translation>Fundos guardados</translation>
    </message>
    <message>
        <source>Backgrounds of &quot;%1&quot;</source>
        <extracomment>%1 is a folder; the line&apos;s font shrinks to fit</extracomment>
        <translation>Fundos de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <translation>Fundos</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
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
        <translation>Fechar</translation>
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
        <translation>Restaurar o fundo guardado em %1?

À esquerda, o que está no jogo agora; à direita, o que será restaurado. O que está no jogo agora é guardado antes, para que também possa ser restaurado depois.</translation>
    </message>
    <message>
        <source>Bring back the background kept on %1 (the original)?

On the left the one in the game now, on the right the one brought back. The one in the game now is kept first, so it can be brought back in turn.</source>
        <extracomment>%1 is the date and time it was kept</extracomment>
        <translation>Restaurar o fundo guardado em %1 (o original)?

À esquerda, o que está no jogo agora; à direita, o que será restaurado. O que está no jogo agora é guardado antes, para que também possa ser restaurado depois.</translation>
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
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button caption, at most about 13 characters</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Note: Save to your CS Dir</source>
        <translation>Observação: salve na pasta do CS</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
</context>
<context>
    <name>mirelo::frm_FileSelect</name>
    <message>
        <source>Select a Directory to Save to</source>
        <translation>Selecione uma pasta para salvar</translation>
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
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Arquivos de imagem</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Picture information</source>
        <translation>Informações da imagem</translation>
    </message>
    <message>
        <source>Resize notice</source>
        <translation>Aviso de redimensionamento</translation>
    </message>
    <message>
        <source>Reading the picture</source>
        <translation>Lendo a imagem</translation>
    </message>
    <message>
        <source>Image will be Re-sized</source>
        <translation>A imagem será redimensionada</translation>
    </message>
</context>
</TS>
