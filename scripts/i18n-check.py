# scripts/i18n-check.py LANG: checks the draft translation src/i18n/drafts/LANG.json against the
# English texts in src/i18n/drafts/english.json: every text there, the same %1..%9 and %n, the
# same leading and trailing spaces and line breaks.
import json, re, sys
lang = sys.argv[1]
src = json.load(open('src/i18n/drafts/english.json'))
tr = json.load(open(f'src/i18n/drafts/{lang}.json'))
problems = 0
for s in src:
    if s not in tr or not tr[s].strip():
        print('MISSING:', repr(s)[:100]); problems += 1; continue
    a = sorted(re.findall(r'%(?:\d+|n)', s)); b = sorted(re.findall(r'%(?:\d+|n)', tr[s]))
    if a != b:
        print('PLACEHOLDERS differ:', repr(s)[:80], a, b); problems += 1
    if s.startswith(' ') != tr[s].startswith(' ') or s.endswith(' ') != tr[s].endswith(' '):
        print('LEADING/TRAILING SPACE differs:', repr(s)[:80]); problems += 1
    if s.endswith('\n') != tr[s].endswith('\n'):
        print('TRAILING NEWLINE differs:', repr(s)[:80]); problems += 1
extra = [k for k in tr if k not in src]
print(f'{lang}: {len(src)} strings, {problems} problems, {len(extra)} extra keys')
