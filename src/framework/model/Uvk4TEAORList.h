#pragma once

// The TEÁOR activity codes with their descriptions ("TEAOR"), as two
// dictionaries: code to description and description to code. Loaded at first
// use (or explicitly at start-up) and read-only afterwards; GUI thread.
//
// The activity fillers (TTEAORFiller) derive from TTEAORList, so their class
// operations are these.

#include <QString>

class TTEAORList
{
public:
    // Replaces the dictionaries with a compressed embedded list. Raises
    // EReferenceListError when it is missing or damaged, or when a code or a
    // description occurs twice.
    static void LoadTEAORZList(const QString &ResourceName);

    // Exact comparisons throughout.
    static bool TEAORExists(const QString &Code);
    static bool TextExists(const QString &Text);
    static QString TextFromTEAOR(const QString &Code); // empty when unknown
    static QString TEAORFromText(const QString &Text); // empty when unknown
    static int Count();
};
