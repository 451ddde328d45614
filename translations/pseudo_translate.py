#!/usr/bin/env python3
"""Writes a pseudo-translation of a Qt Linguist catalogue: every text becomes "[...]" with its letters accented and a
third longer, keeping what the program fills in or reads (%1, %n, %L1, HTML tags and entities, the accelerator's &).
A text shown without the brackets escaped translation; one cut short at this length does not fit a longer language.

usage: pseudo_translate.py SOURCE.ts OUTPUT.ts
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans(
    "abcdeghiklnorstuyzABCDEGHIKLNORSTUYZ",
    "àƀçđéĝĥîķĺñöŕšţüýžÅƁÇĐÉĜĤÎĶĹÑÖŔŠŢÜÝŽ")
# Left as they are: arguments, HTML tags and entities, an escaped ampersand and an accelerator's letter.
KEPT = re.compile(r"%L?\d+|%n|%%|<[^>]*>|&[a-zA-Z]+;|&#\d+;|&&|&.")


def pseudo(text):
    out = []
    visible = 0
    position = 0
    for kept in KEPT.finditer(text):
        plain = text[position:kept.start()]
        out.append(plain.translate(ACCENTED))
        visible += len(plain)
        out.append(kept.group(0))
        position = kept.end()
    plain = text[position:]
    out.append(plain.translate(ACCENTED))
    visible += len(plain)
    return "[" + "".join(out) + "~" * math.ceil(visible * 0.3) + "]"


def main(source, output):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en_XA")
    root.attrib.pop("sourcelanguage", None)
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.clear()
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
