#pragma once
// The three description tables of the systems components and the layout model of the inputs
// generated from them. Which inputs a component kind has, with captions, hints, list items,
// ranges and positions, lives in the data files; this turns one kind's rows into a list of
// controls to build, without any widget, so that the page and the tests share it.

#include "platform/db/MemTable.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

// Codes and names of a systems row (Typ 1..5, Funktion 0..6); empty outside the range.
QString AnlagenTypCode(int typ);        // "TW", "L", "H", "K", "REG"
QString AnlagenTypName(int typ);        // "TW", "RLT", "H", "K", "Reg"
QString AnlagenFunktionCode(int funktion);  // "0", "k", "g", "U", "V", "S", "E"
QString AnlagenFunktionName(int funktion);  // "Keine Funktion", "Kreis", ...
// The heading page of the editor: "00" without a type or function and for renewables, else
// function code + type code.
QString TypPageName(int typ, int funktion);
// The heading shown on that page; empty where the page has none.
QString TypPageHeading(const QString& page);

struct TAnlagenTabellen {
    const TMemTable* arten = nullptr;    // anlagen2.adb
    const TMemTable* details = nullptr;  // anlagen2detail.adb
    const TMemTable* inputs = nullptr;   // anlagen2input.adb
};

// The kinds offered for a project kind, type and function, in the order of OrderNr.
QVector<TRowRef> AnlagenArten(const TMemTable& arten, bool wohngebaeude, int typ, int funktion);
// The description row of a kind: generation units by Name "g" + type code + SubTyp, the others
// by Typ, Funktion and SubTyp. Invalid when there is none.
TRowRef FindAnlagenArt(const TMemTable& arten, int typ, int funktion, int subTyp);
// The value-slot rows of a kind, ordered by slot number.
QVector<TRowRef> AnlagenSlots(const TMemTable& details, int typ, int funktion, int subTyp);
// The input rows of a data page in TabStop order.
QVector<TRowRef> AnlagenInputs(const TMemTable& inputs, const QString& dataPage);

// --- Layout model of the generated inputs ---------------------------------------------------

enum TEingabeArt {
    eaLabel = 0,
    eaEdit = 1,
    eaChoice = 2,
    eaCheck = 3,
    eaSpin = 4,
    eaLookup = 5,
    eaMultiChoice = 6,
    eaCarrier = 100,  // the carrier choice of kinds with UseE
};

enum TEingabeBindung {
    ebSystemRow,   // the systems row
    ebProjekt,     // the project table (Tag -1)
    ebVariante,    // the variant table (Tag -2)
};

struct TEingabeItem {
    QString text;       // description shown
    QVariant value;     // value stored
    QString shortText;  // multiple choice: the short text joined in the closed box
};

struct TEingabe {
    TEingabeArt art = eaLabel;
    QString name;
    QString label;      // raw label markup
    QString hint;
    QString field;
    int tag = 0;
    TEingabeBindung bindung = ebSystemRow;
    bool modifiedOnExit = false;  // the project window's ModifiedEvent runs when the edit is left
    QVector<TEingabeItem> items;
    QString keyField, listField;
    int listSource = 0;
    double spinMin = 0;
    std::optional<double> spinMax;
    QRect rect;              // scaled pixels
    bool hasCaption = false;
    QRect captionRect;       // scaled pixels
    QString captionName;     // "lbl" + name when named
};

struct TLayoutQuelle {
    TRowRef art;                       // the description row
    QVector<TRowRef> inputs;           // its input rows in TabStop order
    // Carrier names by number 1..22 (index 0 unused); the carrier choice takes those whose
    // character in ETR is "1".
    QStringList carrierNames;
    // The range of the systems table's Baujahr field.
    double baujahrMin = 1950;
    double baujahrMax = 2040;
};

// One entry per generated control in creation order; pixel values are given at 96 dpi in the
// description and come out scaled by the screen's pixels per inch.
QVector<TEingabe> AnlagenInputLayout(const TLayoutQuelle& quelle);

// The carriers a kind admits: character k (from 1) of ETR is "1".
QVector<int> ErlaubteEnergietraeger(const QString& etr);

// The closed multiple-choice box: the short texts of the set bits joined by " + ", or
// "kein Zuschlag" when none is set. Bit i belongs to item i in list order.
QString MultiChoiceText(const QVector<TEingabeItem>& items, qint64 bits);
