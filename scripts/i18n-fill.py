# scripts/i18n-fill.py [LANG...]: writes the translations of src/i18n/drafts/LANG.json (keyed by
# the English text; a text with %n maps to the list of its plural forms) into
# src/i18n/mirelo_LANG.ts after `cmake --build build --target update_translations` has brought
# the .ts files up to date, and lists what is still untranslated in
# src/i18n/drafts/untranslated.json (each text with its context and translator comment).
# Run from the repository's top folder; run update_translations again afterwards to normalise.
import json, os, sys
import xml.etree.ElementTree as ET

LANGS = ['ru', 'uk', 'pl', 'pt_BR', 'es', 'de', 'fr', 'tr', 'zh_CN']
# Plural forms per language, when lupdate has not written them out.
FORMS = {'ru': 3, 'uk': 3, 'pl': 3, 'pt_BR': 2, 'es': 2, 'de': 2, 'fr': 2, 'tr': 1, 'zh_CN': 1}


def fill(lang, untranslated):
    path = f'src/i18n/mirelo_{lang}.ts'
    tree = ET.parse(path)
    drafts = json.load(open(f'src/i18n/drafts/{lang}.json', encoding='utf-8'))
    missing = 0
    for context in tree.getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source')
            translation = message.find('translation')
            numerus = message.get('numerus') == 'yes'
            value = drafts.get(source)
            # lupdate writes as many empty forms as the language has
            forms = len(translation.findall('numerusform')) or FORMS[lang]
            if numerus and isinstance(value, str):
                value = [value] * forms
            ok = value and (isinstance(value, list) == numerus) and (not numerus or len(value) == forms)
            if not ok:
                if translation.get('type') == 'unfinished' or not (translation.text or list(translation)):
                    missing += 1
                    entry = untranslated.setdefault(source, {'context': name, 'langs': []})
                    if message.findtext('extracomment'):
                        entry['comment'] = message.findtext('extracomment')
                    if numerus:
                        entry['numerus'] = True
                    entry['langs'].append(lang)
                continue
            for child in list(translation):
                translation.remove(child)
            translation.attrib.pop('type', None)
            if numerus:
                translation.text = None
                for form in value:
                    ET.SubElement(translation, 'numerusform').text = form
            else:
                translation.text = value
    with open(path, 'w', encoding='utf-8') as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(tree.getroot(), encoding='unicode'))
        out.write('\n')
    print(f'{lang}: {missing} untranslated')


untranslated = {}
for lang in sys.argv[1:] or LANGS:
    fill(lang, untranslated)
json.dump(untranslated, open('src/i18n/drafts/untranslated.json', 'w', encoding='utf-8'),
          ensure_ascii=False, indent=1)
