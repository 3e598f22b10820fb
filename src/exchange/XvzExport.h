#pragma once
// The element "XVZ" of the room-simulation export: the thermal data of the materials,
// constructions and windows the variant uses, appended to the kernel XML of the variant. Numbers
// go with the program's decimal separator, as the receiving program has always read them.

#include "platform/xml/XmlWriter.h"

#include <QStringList>

class TMemTable;

struct TXvzQuellen {
    QStringList UsedBaustoffe;  // material GUIDs in list order
    TMemTable* Materials = nullptr;  // the catalogue's material look-up
    // The variant's tables (their calculation twins).
    TMemTable* Aufbauten = nullptr;
    TMemTable* Flaechen = nullptr;
    TMemTable* Fenster = nullptr;
    TMemTable* FAufbauten = nullptr;
};

// Appends "XVZ" as the last child of root. Materials the catalogue no longer holds, constructions
// no element uses and windows without a build-up are left out.
void AppendXvzElement(TXmlElement root, const TXvzQuellen& quellen);
