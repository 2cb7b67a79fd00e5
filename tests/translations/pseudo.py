#!/usr/bin/env python3
"""The pseudo-translation of the tests: every text of a catalogue wrapped in ⟦ ⟧, its letters
accented and lengthened by 40 %, with its placeholders (%1, %n), mnemonics (&), markup and line
feeds kept, so that a text the program shows untranslated, cut off or built from pieces that
were never marked stands out.

    pseudo.py ts IN.ts OUT.ts    (a catalogue lupdate wrote, every entry filled)
    pseudo.py po IN.pot OUT.po   (a gettext template, every entry filled)
"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTS = dict(zip("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
                   "áƀçđéƒĝĥíĵķĺɱñóƥʠŕšţúṽŵẋýžÁƁÇĐÉƑĜĤÍĴĶĹṀÑÓƤɊŔŠŢÚṼŴẊÝŽ"))
# What is kept as it is: markup, placeholders, an escaped or a mnemonic ampersand, option names.
KEEP = re.compile(r"<[^>]*>|&[a-z]+;|%L?[0-9n]|%%|&&|--?[a-z][a-z-]*|\bzeltrane-cli\b|\.zlt|\(\*\)")


def pseudo_line(line):
    if not line.strip():
        return line
    out = []
    letters = 0
    at = 0
    for m in KEEP.finditer(line):
        out.append(accent(line[at:m.start()]))
        letters += sum(c.isalpha() for c in line[at:m.start()])
        out.append(m.group(0))
        at = m.end()
    out.append(accent(line[at:]))
    letters += sum(c.isalpha() for c in line[at:])
    padding = "~" * max(1, (len(line) * 2 + 4) // 5)
    lead = line[:len(line) - len(line.lstrip(" "))]
    body = "".join(out)[len(lead):]
    return lead + "⟦" + body + padding + "⟧"


def accent(text):
    return "".join(ACCENTS.get(c, c) for c in text)


def pseudo(text):
    if text == "QT_LAYOUT_DIRECTION":
        return "LTR"
    # Each line on its own, so that every line a terminal shows is marked.
    return "\n".join(pseudo_line(line) for line in text.split("\n"))


def do_ts(src, dst):
    tree = ET.parse(src)
    for message in tree.getroot().iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        forms = translation.findall("numerusform")
        if forms:
            for form in forms:
                form.text = pseudo(source)
        else:
            translation.text = pseudo(source)
    tree.write(dst, encoding="utf-8", xml_declaration=True)


def po_quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def do_po(src, dst):
    entries = []
    field = None
    for line in open(src, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("msgid "):
            entries.append({"id": eval(line[6:]), "plural": None})
            field = "id"
        elif line.startswith("msgid_plural "):
            entries[-1]["plural"] = eval(line[13:])
            field = "plural"
        elif line.startswith('"') and field:
            entries[-1][field] += eval(line)
        else:
            field = None
    out = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"',
           '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"', ""]
    for e in entries:
        if not e["id"]:
            continue
        out.append("msgid " + po_quote(e["id"]))
        if e["plural"] is not None:
            out.append("msgid_plural " + po_quote(e["plural"]))
            out.append("msgstr[0] " + po_quote(pseudo(e["id"])))
            out.append("msgstr[1] " + po_quote(pseudo(e["plural"])))
        else:
            out.append("msgstr " + po_quote(pseudo(e["id"])))
        out.append("")
    open(dst, "w", encoding="utf-8").write("\n".join(out))


if __name__ == "__main__":
    {"ts": do_ts, "po": do_po}[sys.argv[1]](sys.argv[2], sys.argv[3])
