#pragma once
// "Kopieren" of the entry pages: the current entry of the active variant's table is copied with
// a new identity and its name followed by " (Kopie)", and takes its dependent data along (the
// calculation record of an element or window, the identities in a room's geometry text, the
// life-cycle positions of a window build-up).
//
// The copy is complete before it is first posted: its identity, name and the kind's changes are
// written into the new row while it is inserted, so no moment has two rows with one identity. A
// failure after the post removes the copy and what was copied with it, and the error reaches
// the caller; the table's handlers are attached again and calculations allowed in every case.

#include <QString>
#include <functional>

class IAfterPostDienste;
class ITabellenDienste;
class TAfterPost;
class TMemTable;
class TProjektDokument;
class TTabellenRegeln;

// The kinds of entries, as the copy buttons carry them in their Tag.
enum TCopyKind {
    ckElement = 1,
    ckFenster = 2,
    ckRaum = 3,         // room of the summer-proof check
    ckBeleuchtung = 4,
    ckAufbau = 5,       // construction
    ckRoom = 6,
    ckFAufbau = 7,      // window build-up
};

struct TCopyKindInfo {
    int kind;
    int tag;             // table tag of the active variant's set
    const char* nameField;
    const char* focusEdit;  // the page's name edit, focused after the copy
    const char* button;
};
// nullptr outside 1 to 7.
const TCopyKindInfo* CopyKindInfo(int kind);
// The kind of a copy button by its object name; 0 for another name.
int CopyKindOfButton(const QString& name);

// The geometry text of a copied room with a new identity on every line that begins with "ID=",
// top to bottom; the line breaks stay as they were.
QString RewriteRoomGeometry(const QString& text, const std::function<int()>& newID);

class TEntryCopier {
public:
    static const QString RefusalText;  // with eixCopyBT off and variants in the project
    static const QString NothingToCopyText;  // the page's table has no entry

    TEntryCopier(TProjektDokument& doc, TTabellenRegeln& regeln, TAfterPost& afterPost, ITabellenDienste& dienste,
                 IAfterPostDienste& komponenten);

    // Copies the current row of the kind's table; false when refused or the table is empty (the
    // user has been told each) and for kinds outside 1 to 7. The identity of the copy is NewID().
    bool CopySelectedEntry(int kind);
    int NewID() const { return m_newID; }

private:
    void copyPositions(int sourceID, int copyID, QList<int>& made);

    TProjektDokument& m_doc;
    TTabellenRegeln& m_regeln;
    TAfterPost& m_afterPost;
    ITabellenDienste& m_dienste;
    IAfterPostDienste& m_komponenten;
    int m_newID = 0;
};

// Appends a copy of the table's current row (values of every stored column), lets adjust change
// it while it is inserted and posts it. A failure before the post cancels the insert and
// propagates. With newGUID a GUID column gets a fresh value.
void DuplicateCurrentRow(TMemTable& table, bool newGUID, const std::function<void(TMemTable&)>& adjust);
