# scripts/i18n-extract.py REPO: every text of REPO/src that may be read by a player (string literals
# with words in them, adjacent literals joined), with where each stands, into
# src/i18n/drafts/english.json: the list the draft translations answer.
import re, json, os, sys, subprocess
root = sys.argv[1]
files = subprocess.check_output(['git', '-C', root, 'ls-files', 'src']).decode().split()
lit = re.compile(r'(?:u8|L|u|U)?"((?:[^"\\\n]|\\.)*)"')
out = {}
def unescape(s):
    return bytes(s, 'utf-8').decode('unicode_escape').encode('latin-1').decode('utf-8')
for f in files:
    if not f.endswith(('.cpp', '.h')): continue
    text = open(os.path.join(root, f), encoding='utf-8').read()
    # strip comments crudely
    text = re.sub(r'//[^\n]*', lambda m: '' if m.group(0).count('"') % 2 == 0 else m.group(0), text)
    i = 0
    for m in re.finditer(r'(?:"(?:[^"\\\n]|\\.)*"\s*)+', text):
        chunk = m.group(0)
        parts = lit.findall(chunk)
        s = ''.join(parts)
        try:
            s = unescape(s)
        except Exception:
            pass
        if not re.search(r'[A-Za-z]{2}', s): continue
        if ' ' not in s and not re.match(r'^[A-Z][a-z]+(\.\.\.\.?|…)?$', s): continue
        if s.startswith(('#include', 'resource/')): continue
        line = text[:m.start()].count('\n') + 1
        out.setdefault(s, []).append(f'{f}:{line}')
json.dump(out, open(os.path.join(root, 'src/i18n/drafts/english.json'), 'w'), ensure_ascii=False, indent=1)
print(len(out), sum(len(k) for k in out))
