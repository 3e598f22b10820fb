#pragma once
// The word processor's format dialogs: paragraph, borders of table cells, tab stops, bullets,
// paragraph styles, special characters, character format, and the customising of the bar.
// Each dialog works on the report model's formats; the editor reads them from the text at the
// cursor and applies the result to the selection.

#include "report/doc/BerichtDokument.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Absatz": alignment, indents (cm), spacing (pt), page break before, keep with next.
class TfrmAbsatz : public QDialog {
    Q_OBJECT
public:
    TfrmAbsatz(QWidget* parent, const TDocParagraph& format);
    // The given format with the dialog's fields (tabs, style and bookmarks kept).
    TDocParagraph Format() const;

    QComboBox* cbAusrichtung = nullptr;
    QDoubleSpinBox* edLinks = nullptr;
    QDoubleSpinBox* edRechts = nullptr;
    QDoubleSpinBox* edErsteZeile = nullptr;
    QDoubleSpinBox* edVor = nullptr;
    QDoubleSpinBox* edNach = nullptr;
    QCheckBox* chkSeitenumbruch = nullptr;
    QCheckBox* chkZusammen = nullptr;

private:
    TDocParagraph m_format;
};

// "Ränder": the borders and the shading of table cells.
class TfrmRaender : public QDialog {
    Q_OBJECT
public:
    TfrmRaender(QWidget* parent, const TDocBorders& borders, int shading);
    TDocBorders Borders() const;
    int Shading() const;  // 0xRRGGBB, -1: none

    QCheckBox* chkOben = nullptr;
    QCheckBox* chkUnten = nullptr;
    QCheckBox* chkLinks = nullptr;
    QCheckBox* chkRechts = nullptr;
    QComboBox* cbLinienfarbe = nullptr;
    QComboBox* cbSchattierung = nullptr;
};

// "Tabulatoren": the tab stops of the paragraphs, position in cm and kind.
class TfrmTabulatoren : public QDialog {
    Q_OBJECT
public:
    TfrmTabulatoren(QWidget* parent, const QList<TDocTabStop>& tabs);
    // Sorted by position, one per position.
    QList<TDocTabStop> Tabs() const;

    QDoubleSpinBox* edPosition = nullptr;
    QComboBox* cbArt = nullptr;
    QListWidget* lbTabs = nullptr;
    QPushButton* btnSetzen = nullptr;
    QPushButton* btnLoeschen = nullptr;
    QPushButton* btnAlleLoeschen = nullptr;

private:
    void showTabs();
    QList<TDocTabStop> m_tabs;
};

// "Bullets": a bullet or number in front of each paragraph, with a hanging indent. The sign is
// text of the paragraph (followed by a tab), so it travels with every file format.
class TfrmBullets : public QDialog {
    Q_OBJECT
public:
    enum TArt { bNone, bPunkt, bStrich, bQuadrat, bZahl, bBuchstabe };
    TfrmBullets(QWidget* parent, TArt current);
    TArt Art() const;
    // The sign of the n-th paragraph (counted from 0) of the kind; empty for bNone.
    static QString Zeichen(TArt art, int n);
    // The kind of the sign a paragraph's text begins with (sign and tab), bNone when none.
    static TArt ArtVon(const QString& text, int* length = nullptr);

    QListWidget* lbArten = nullptr;
};

// "Formatvorlage": the paragraph style by name; the list holds the usual ones and those of
// the document, a new name may be typed.
class TfrmFormatvorlage : public QDialog {
    Q_OBJECT
public:
    TfrmFormatvorlage(QWidget* parent, const QStringList& documentStyles, const QString& current);
    // Empty: "Standard".
    QString Style() const;

    QComboBox* cbVorlage = nullptr;
};

// "Sonderzeichen": signs the reports need (units, Greek letters, arrows, quotes); a double
// click or OK chooses.
class TfrmSonderzeichen : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSonderzeichen(QWidget* parent);
    QString Zeichen() const;
    static QString AlleZeichen();

    QTableWidget* tbZeichen = nullptr;
};

// "Zeichen": font, size, styles, position and colour of the characters.
class TfrmZeichen : public QDialog {
    Q_OBJECT
public:
    TfrmZeichen(QWidget* parent, const TDocCharFormat& format, const QString& defaultFont);
    TDocCharFormat Format() const;

    QFontComboBox* cbSchrift = nullptr;
    QDoubleSpinBox* edGroesse = nullptr;
    QCheckBox* chkFett = nullptr;
    QCheckBox* chkKursiv = nullptr;
    QCheckBox* chkUnterstrichen = nullptr;
    QCheckBox* chkDurchgestrichen = nullptr;
    QRadioButton* rbNormal = nullptr;
    QRadioButton* rbHoch = nullptr;
    QRadioButton* rbTief = nullptr;
    QComboBox* cbFarbe = nullptr;

private:
    TDocCharFormat m_format;
    QString m_defaultFont;
};

// "Anpassen": which commands the bar shows.
class TfrmAnpassen : public QDialog {
    Q_OBJECT
public:
    // Entries: (object name, caption, shown).
    struct TEintrag {
        QString name, caption;
        bool shown = true;
    };
    TfrmAnpassen(QWidget* parent, const QList<TEintrag>& entries);
    QStringList Hidden() const;

    QListWidget* lbBefehle = nullptr;

private:
    QList<TEintrag> m_entries;
};

// "Rechtschreibprüfung einstellen": the own words the check counts as right (the user
// dictionary), one a line.
class TfrmRechtschreibung : public QDialog {
    Q_OBJECT
public:
    TfrmRechtschreibung(QWidget* parent, const QStringList& words);
    // Trimmed, without empty lines and repeats, sorted.
    QStringList Words() const;

    QLineEdit* edWort = nullptr;
    QListWidget* lbWoerter = nullptr;
    QPushButton* btnHinzufuegen = nullptr;
    QPushButton* btnEntfernen = nullptr;
};

// The colours the editor's colour lists offer: (name, 0xRRGGBB or -1 for automatic / none).
const QList<QPair<QString, int>>& EditorFarben();
