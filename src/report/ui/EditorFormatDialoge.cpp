/*
 * Builds the small modal forms of the text editor for paragraph, borders, tab stops, bullets,
 * style name, special characters, character format, toolbar commands and the user's word list.
 * Each constructor fills its controls from the values passed in, and const methods translate the
 * controls back into the model's units and types. Those methods read the controls whether the
 * dialog was accepted or cancelled, so a caller has to check the dialog's result before using
 * them. Lengths are twips in the model and centimetres or points on the screen. Several lists hand
 * their row number straight to an enum, so caption order and enum order belong together.
 */
#include "report/ui/EditorFormatDialoge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The captions here hold umlauts and symbols as UTF-8, which fromLatin1 would turn into two or
// three wrong characters each. Object names are plain ASCII and go through fromLatin1 or
// QStringLiteral instead.
QString Q(const char* text) { return QString::fromUtf8(text); }

// An inch has 1440 twips and 2.54 cm, so one centimetre is about 566.93 twips.
constexpr double TwipsPerCm = 1440.0 / 2.54;

// Rounds to the nearest twip instead of cutting off: 2.5 cm is 1417.3 and gives 1417, and -0.5 cm
// is -283.5 and gives -283 or -284 but never drifts towards zero by a whole twip.
int TwipsFromCm(double cm) { return int(std::lround(cm * TwipsPerCm)); }
double CmFromTwips(int twips) { return twips / TwipsPerCm; }

// A length box that takes twips and shows centimetres. Its value() is in centimetres, so callers
// convert it with TwipsFromCm. The parent owns the box.
QDoubleSpinBox* CmBox(QWidget* parent, const char* name, int twips, double minimum)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(2);
    box->setSingleStep(0.25);
    // The range has to be set before the value: a new QDoubleSpinBox starts at 0 to 99.99 and
    // clamps what it is given, so a negative first-line indent would become 0.
    box->setRange(minimum, 50.0);
    box->setSuffix(QStringLiteral(" cm"));
    box->setValue(CmFromTwips(twips));
    return box;
}

// Wires both buttons to the dialog's accept and reject and returns the box, which the caller must
// still put into its layout. TfrmSonderzeichen also uses the returned pointer to relabel the Ok
// button.
QDialogButtonBox* OkCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Cancel)->setText(Q("Abbrechen"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// Each item carries its colour as item data, 0xRRGGBB or -1, and callers read currentData() rather
// than the caption. The entry with the negative value is shown under noneCaption, so one list
// serves as "Automatisch" for lines and text and as "Keine" for shading.
QComboBox* ColourBox(QWidget* parent, const char* name, int colour, const QString& noneCaption)
{
    auto* cb = new QComboBox(parent);
    cb->setObjectName(QString::fromLatin1(name));
    // Index 0 stands both for the -1 entry and for "not found". The test after the loop tells them
    // apart by the sign of the colour, which works only while the -1 entry is the first of
    // EditorFarben().
    int index = 0;
    for (const auto& [caption, value] : EditorFarben()) {
        if (value == colour)
            index = cb->count();
        cb->addItem(value < 0 ? noneCaption : caption, value);
    }
    // A colour of the file that the list does not name is kept as it is.
    if (colour >= 0 && index == 0) {
        // The extra item goes to the end and its index is taken before it is added. Its caption is
        // the padded hex value: 0x00A0FF becomes "#00A0FF".
        index = cb->count();
        cb->addItem(QStringLiteral("#%1").arg(colour, 6, 16, QLatin1Char('0')).toUpper(), colour);
    }
    cb->setCurrentIndex(index);
    return cb;
}

// The order is that of TDocTabKind: the combo box index is cast to the kind, and a kind is used as
// an index here when the list is shown. A new kind needs its caption at the same place.
const char* TabKindCaptions[] = {"Links", "Rechts", "Zentriert", "Dezimal", "Linie"};

}  // namespace

const QList<QPair<QString, int>>& EditorFarben()
{
    // Built once on the first call, so the returned reference stays valid for later callers. The
    // entry with -1 must stay first, since ColourBox relies on it.
    static const QList<QPair<QString, int>> colours = {
        {Q("Automatisch"), -1}, {Q("Schwarz"), 0x000000}, {Q("Rot"), 0xFF0000}, {Q("Grün"), 0x008000},
        {Q("Blau"), 0x0000FF}, {Q("Gelb"), 0xFFFF00}, {Q("Grau"), 0x808080}, {Q("Hellgrau"), 0xD3D3D3}, {Q("Weiß"), 0xFFFFFF}};
    return colours;
}

// ---------------------------------------------------------------------------------------------

TfrmAbsatz::TfrmAbsatz(QWidget* parent, const TDocParagraph& format) : QDialog(parent), m_format(format)
{
    setObjectName(QStringLiteral("frmAbsatz"));
    setWindowTitle(Q("Absatz"));
    cbAusrichtung = new QComboBox(this);
    cbAusrichtung->setObjectName(QStringLiteral("cbAusrichtung"));
    // The captions follow the values of TDocAlign, because the index is set from format.align and
    // cast back in Format().
    cbAusrichtung->addItems({Q("Links"), Q("Zentriert"), Q("Rechts"), Q("Blocksatz")});
    cbAusrichtung->setCurrentIndex(format.align);
    edLinks = CmBox(this, "edLinks", format.leftIndent, 0);
    edRechts = CmBox(this, "edRechts", format.rightIndent, 0);
    // A hanging first line reaches left of the paragraph's indent.
    edErsteZeile = CmBox(this, "edErsteZeile", format.firstIndent, -50.0);
    // Spacing is edited in points, 20 twips each: 240 twips show as 12.0 pt. One decimal is a step
    // of 2 twips, and values outside 0 to 200 pt are clamped by the box.
    auto ptBox = [this](const char* name, int twips) {
        auto* box = new QDoubleSpinBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setDecimals(1);
        box->setRange(0, 200);
        box->setSuffix(QStringLiteral(" pt"));
        box->setValue(twips / 20.0);
        return box;
    };
    edVor = ptBox("edVor", format.spaceBefore);
    edNach = ptBox("edNach", format.spaceAfter);
    chkSeitenumbruch = new QCheckBox(Q("Seitenumbruch oberhalb"), this);
    chkSeitenumbruch->setObjectName(QStringLiteral("chkSeitenumbruch"));
    chkSeitenumbruch->setChecked(format.pageBreakBefore);
    chkZusammen = new QCheckBox(Q("Nicht vom nächsten Absatz trennen"), this);
    chkZusammen->setObjectName(QStringLiteral("chkZusammen"));
    chkZusammen->setChecked(format.keepNext);
    auto* form = new QFormLayout;
    form->addRow(Q("Ausrichtung:"), cbAusrichtung);
    form->addRow(Q("Einzug links:"), edLinks);
    form->addRow(Q("Einzug rechts:"), edRechts);
    form->addRow(Q("Erste Zeile:"), edErsteZeile);
    form->addRow(Q("Abstand vor:"), edVor);
    form->addRow(Q("Abstand nach:"), edNach);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(chkSeitenumbruch);
    layout->addWidget(chkZusammen);
    layout->addWidget(OkCancel(this));
}

TDocParagraph TfrmAbsatz::Format() const
{
    // Starts from the paragraph given to the constructor, so whatever it holds that has no control
    // in this dialog comes back unchanged.
    TDocParagraph p = m_format;
    // A combo box without a current item reports -1, which the clamp turns into the first
    // alignment.
    p.align = TDocAlign(std::clamp(cbAusrichtung->currentIndex(), 0, 3));
    p.leftIndent = TwipsFromCm(edLinks->value());
    p.rightIndent = TwipsFromCm(edRechts->value());
    p.firstIndent = TwipsFromCm(edErsteZeile->value());
    // Back from points to twips with rounding, since the product of a decimal fraction may lie
    // just below the whole number: 12.5 pt gives 250.
    p.spaceBefore = int(std::lround(edVor->value() * 20));
    p.spaceAfter = int(std::lround(edNach->value() * 20));
    p.pageBreakBefore = chkSeitenumbruch->isChecked();
    p.keepNext = chkZusammen->isChecked();
    return p;
}

// ---------------------------------------------------------------------------------------------

TfrmRaender::TfrmRaender(QWidget* parent, const TDocBorders& borders, int shading) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRaender"));
    setWindowTitle(Q("Ränder"));
    auto box = [this](const char* caption, const char* name, bool on) {
        auto* c = new QCheckBox(Q(caption), this);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(on);
        return c;
    };
    chkOben = box("Oben", "chkOben", borders.top);
    chkUnten = box("Unten", "chkUnten", borders.bottom);
    chkLinks = box("Links", "chkLinks", borders.left);
    chkRechts = box("Rechts", "chkRechts", borders.right);
    cbLinienfarbe = ColourBox(this, "cbLinienfarbe", borders.colour, Q("Automatisch"));
    cbSchattierung = ColourBox(this, "cbSchattierung", shading, Q("Keine"));
    auto* lines = new QGroupBox(Q("Linien"), this);
    auto* grid = new QGridLayout(lines);
    // The boxes sit where their lines run around a cell: top and bottom in the middle column, left
    // and right at the sides.
    grid->addWidget(chkOben, 0, 1);
    grid->addWidget(chkLinks, 1, 0);
    grid->addWidget(chkRechts, 1, 2);
    grid->addWidget(chkUnten, 2, 1);
    auto* all = new QPushButton(Q("Alle"), lines);
    all->setObjectName(QStringLiteral("btnAlle"));
    auto* none = new QPushButton(Q("Keine"), lines);
    none->setObjectName(QStringLiteral("btnKeine"));
    grid->addWidget(all, 3, 0);
    grid->addWidget(none, 3, 2);
    // One handler serves both buttons. The value of "on" is captured by copy, because the handler
    // runs long after the loop variable is gone. The buttons only set the check marks, and single
    // lines can still be changed afterwards.
    for (auto [button, on] : {std::pair{all, true}, std::pair{none, false}})
        connect(button, &QPushButton::clicked, this, [this, on] {
            for (QCheckBox* c : {chkOben, chkUnten, chkLinks, chkRechts})
                c->setChecked(on);
        });
    auto* form = new QFormLayout;
    form->addRow(Q("Linienfarbe:"), cbLinienfarbe);
    form->addRow(Q("Schattierung:"), cbSchattierung);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lines);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
}

TDocBorders TfrmRaender::Borders() const
{
    TDocBorders b;
    b.top = chkOben->isChecked();
    b.bottom = chkUnten->isChecked();
    b.left = chkLinks->isChecked();
    b.right = chkRechts->isChecked();
    // The colour is taken from the item data, so -1 comes back for "Automatisch" and a colour
    // outside the list comes back as it was passed in.
    b.colour = cbLinienfarbe->currentData().toInt();
    return b;
}

// Returns -1 when "Keine" is chosen, else 0xRRGGBB.
int TfrmRaender::Shading() const { return cbSchattierung->currentData().toInt(); }

// ---------------------------------------------------------------------------------------------

TfrmTabulatoren::TfrmTabulatoren(QWidget* parent, const QList<TDocTabStop>& tabs) : QDialog(parent), m_tabs(tabs)
{
    setObjectName(QStringLiteral("frmTabulatoren"));
    setWindowTitle(Q("Tabulatoren"));
    // This box and the kind below are only an entry form. A stop enters m_tabs when "Setzen" is
    // pressed, so a position typed and confirmed with Ok alone is not taken over.
    edPosition = CmBox(this, "edPosition", 0, 0);
    cbArt = new QComboBox(this);
    cbArt->setObjectName(QStringLiteral("cbArt"));
    for (const char* c : TabKindCaptions)
        cbArt->addItem(Q(c));
    lbTabs = new QListWidget(this);
    lbTabs->setObjectName(QStringLiteral("lbTabs"));
    btnSetzen = new QPushButton(Q("Setzen"), this);
    btnSetzen->setObjectName(QStringLiteral("btnSetzen"));
    btnLoeschen = new QPushButton(Q("Löschen"), this);
    btnLoeschen->setObjectName(QStringLiteral("btnLoeschen"));
    btnAlleLoeschen = new QPushButton(Q("Alle löschen"), this);
    btnAlleLoeschen->setObjectName(QStringLiteral("btnAlleLoeschen"));
    // Positions are compared in twips after conversion: with a stop at 1417, setting 2.50 cm again
    // removes it and appends the new one. The append leaves m_tabs unsorted until showTabs() has
    // run.
    connect(btnSetzen, &QPushButton::clicked, this, [this] {
        TDocTabStop t;
        t.pos = TwipsFromCm(edPosition->value());
        t.kind = TDocTabKind(cbArt->currentIndex());
        // One stop per position: a new kind replaces the old one.
        m_tabs.erase(std::remove_if(m_tabs.begin(), m_tabs.end(), [&](const TDocTabStop& s) { return s.pos == t.pos; }), m_tabs.end());
        m_tabs << t;
        showTabs();
    });
    connect(btnLoeschen, &QPushButton::clicked, this, [this] {
        // The row of the list is the index in m_tabs, as showTabs() fills the list in the order of
        // m_tabs. Without a selection the row is -1 and nothing happens.
        const int row = lbTabs->currentRow();
        if (row >= 0 && row < m_tabs.size()) {
            m_tabs.removeAt(row);
            showTabs();
        }
    });
    connect(btnAlleLoeschen, &QPushButton::clicked, this, [this] {
        m_tabs.clear();
        showTabs();
    });
    // Selecting a stop loads it into the entry form, so that its kind can be changed and set
    // again. A row of -1 means that no item is current, and the form then keeps its values.
    connect(lbTabs, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || row >= m_tabs.size())
            return;
        edPosition->setValue(CmFromTwips(m_tabs[row].pos));
        cbArt->setCurrentIndex(m_tabs[row].kind);
    });
    auto* form = new QFormLayout;
    form->addRow(Q("Position:"), edPosition);
    form->addRow(Q("Ausrichtung:"), cbArt);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnSetzen);
    buttons->addWidget(btnLoeschen);
    buttons->addWidget(btnAlleLoeschen);
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(lbTabs, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(row);
    layout->addWidget(OkCancel(this));
    // Called last because it needs lbTabs, and it also sorts the stops passed in, so Tabs() is in
    // order even if the user changes nothing.
    showTabs();
}

// Brings m_tabs into ascending order and rebuilds the list from it. Every change of m_tabs must be
// followed by this call, or the rows no longer match the indexes that delete and select use.
void TfrmTabulatoren::showTabs()
{
    // The sort is stable so that stops passed in with the same position keep their order.
    std::stable_sort(m_tabs.begin(), m_tabs.end(), [](const TDocTabStop& a, const TDocTabStop& b) { return a.pos < b.pos; });
    lbTabs->clear();
    // The position is written with a decimal comma whatever the system's locale: 1417 twips of the
    // first kind read "2,50 cm  Links".
    for (const TDocTabStop& t : m_tabs)
        lbTabs->addItem(QStringLiteral("%1 cm  %2").arg(QLocale(QLocale::German).toString(CmFromTwips(t.pos), 'f', 2), Q(TabKindCaptions[t.kind])));
}

QList<TDocTabStop> TfrmTabulatoren::Tabs() const { return m_tabs; }

// ---------------------------------------------------------------------------------------------

namespace {
// One caption for each TArt in the order of its values: the constructor selects the row by the
// value and Art() casts the row back.
const char* BulletCaptions[] = {"Keine", "\u2022 Punkt", "\u2013 Strich", "\u25AA Quadrat", "1. 2. 3. Nummern", "a) b) c) Buchstaben"};
}

TfrmBullets::TfrmBullets(QWidget* parent, TArt current) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBullets"));
    setWindowTitle(Q("Bullets"));
    lbArten = new QListWidget(this);
    lbArten->setObjectName(QStringLiteral("lbArten"));
    for (const char* c : BulletCaptions)
        lbArten->addItem(Q(c));
    lbArten->setCurrentRow(current);
    connect(lbArten, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbArten);
    layout->addWidget(OkCancel(this));
}

// Without a current row the list reports -1, which becomes the first entry. The upper bound
// assumes that bBuchstabe is the last value, so a kind added behind it would be cut off here.
TfrmBullets::TArt TfrmBullets::Art() const { return TArt(std::clamp(lbArten->currentRow(), 0, int(bBuchstabe))); }

// The sign that stands before the tab of a list paragraph, for the paragraph number n counted from
// 0. The three bullet signs ignore n; n = 0 gives "1." or "a)".
QString TfrmBullets::Zeichen(TArt art, int n)
{
    switch (art) {
    case bNone: return QString();
    case bPunkt: return QString(QChar(0x2022));
    case bStrich: return QString(QChar(0x2013));
    case bQuadrat: return QString(QChar(0x25AA));
    case bZahl: return QString::number(n + 1) + QLatin1Char('.');
    case bBuchstabe: {
        // a) … z), then aa) …
        QString letters;
        // Letters are made from the last to the first. The "- 1" is needed because this numbering
        // has no zero digit: n = 26 gives 'a', then k = 26 / 26 - 1 = 0 gives another 'a', then k
        // = -1 ends the loop with "aa". Likewise n = 52 gives "ba" and n = 701 "zz".
        for (int k = n; k >= 0; k = k / 26 - 1)
            letters.prepend(QChar('a' + k % 26));
        return letters + QLatin1Char(')');
    }
    }
    return QString();
}

// The reverse of Zeichen(): finds the kind of list from the text before the first tab. length,
// which may be null, receives the number of characters to strip including the tab, or 0 if there
// is no list sign. "12.\tText" gives bZahl and 4.
TfrmBullets::TArt TfrmBullets::ArtVon(const QString& text, int* length)
{
    const int tab = int(text.indexOf(QLatin1Char('\t')));
    if (length)
        *length = 0;
    // No tab (-1), a tab at the very start, or more than eight characters before it means ordinary
    // text.
    if (tab <= 0 || tab > 8)
        return bNone;
    const QString sign = text.left(tab);
    TArt art = bNone;
    // Bullets must match exactly. Numbers and letters are recognised by their characters alone,
    // whatever their place in the list, so "7." and "ab)" both count while "A)" does not. The size
    // test keeps a lone "." or ")" out, for which all_of over no characters would be true.
    if (sign == Zeichen(bPunkt, 0))
        art = bPunkt;
    else if (sign == Zeichen(bStrich, 0))
        art = bStrich;
    else if (sign == Zeichen(bQuadrat, 0))
        art = bQuadrat;
    else if (sign.size() > 1 && sign.endsWith(QLatin1Char('.')) && std::all_of(sign.begin(), sign.end() - 1, [](QChar c) { return c.isDigit(); }))
        art = bZahl;
    else if (sign.size() > 1 && sign.endsWith(QLatin1Char(')')) && std::all_of(sign.begin(), sign.end() - 1, [](QChar c) { return c >= u'a' && c <= u'z'; }))
        art = bBuchstabe;
    if (art != bNone && length)
        *length = tab + 1;
    return art;
}

// ---------------------------------------------------------------------------------------------

TfrmFormatvorlage::TfrmFormatvorlage(QWidget* parent, const QStringList& documentStyles, const QString& current) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFormatvorlage"));
    setWindowTitle(Q("Formatvorlage"));
    cbVorlage = new QComboBox(this);
    cbVorlage->setObjectName(QStringLiteral("cbVorlage"));
    cbVorlage->setEditable(true);
    // A typed name is read from the edit text, so it need not become an item of the list.
    cbVorlage->setInsertPolicy(QComboBox::NoInsert);
    QStringList styles = {QStringLiteral("Standard"), QStringLiteral("Heading 1"), QStringLiteral("Heading 2"), QStringLiteral("Heading 3")};
    // Adds the document's own style names behind the fixed ones, skipping empty names and those
    // already listed; the comparison is case-sensitive.
    for (const QString& s : documentStyles)
        if (!s.isEmpty() && !styles.contains(s))
            styles << s;
    cbVorlage->addItems(styles);
    // The model's empty style name is shown as "Standard", and Style() turns it back. As the box
    // is editable, a current name missing from the list would still be shown.
    cbVorlage->setCurrentText(current.isEmpty() ? QStringLiteral("Standard") : current);
    auto* form = new QFormLayout;
    form->addRow(Q("Formatvorlage:"), cbVorlage);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
}

QString TfrmFormatvorlage::Style() const
{
    // Blanks around a typed name are dropped. An emptied box gives an empty string, the same
    // result as "Standard".
    const QString s = cbVorlage->currentText().trimmed();
    return s == QLatin1String("Standard") ? QString() : s;
}

// ---------------------------------------------------------------------------------------------

QString TfrmSonderzeichen::AlleZeichen()
{
    // The dialog cuts this string into single QChars, one per cell. A character above U+FFFF takes
    // two of them and would be split over two cells.
    return Q("°²³¹·±×÷‰%€§©®™µΩΔΣΦΨΘΛΠαβγδεζηθλμπρστφχψω"
             "≤≥≈≠≡∞√∑∫∂∆∅∈∩∪←→↑↓↔⇒⇔•–—…„“”‚‘’«»‹›¼½¾⅓øØæÆœŒßẞ"
             "¶†‡¢£¥¤¦¬¯´¸¨ªº¿¡");
}

TfrmSonderzeichen::TfrmSonderzeichen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSonderzeichen"));
    setWindowTitle(Q("Sonderzeichen"));
    const QString signs = AlleZeichen();
    constexpr int columns = 16;
    // Rounds the number of rows up so that a started row gets its place: 33 signs would need (33 +
    // 15) / 16 = 3 rows. The cells behind the last sign have no item.
    tbZeichen = new QTableWidget(int((signs.size() + columns - 1) / columns), columns, this);
    tbZeichen->setObjectName(QStringLiteral("tbZeichen"));
    tbZeichen->horizontalHeader()->hide();
    tbZeichen->verticalHeader()->hide();
    // Double-clicking is meant to choose a sign. With editing on, it could open an editor in the
    // cell and change the text that Zeichen() returns.
    tbZeichen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbZeichen->setSelectionMode(QAbstractItemView::SingleSelection);
    QFont f = tbZeichen->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    tbZeichen->setFont(f);
    for (int i = 0; i < signs.size(); ++i) {
        auto* item = new QTableWidgetItem(QString(signs[i]));
        item->setTextAlignment(Qt::AlignCenter);
        // Shows the code point with at least four hex digits, "U+00B0" for the degree sign.
        item->setToolTip(QStringLiteral("U+%1").arg(signs[i].unicode(), 4, 16, QLatin1Char('0')).toUpper());
        tbZeichen->setItem(i / columns, i % columns, item);
    }
    for (int c = 0; c < columns; ++c)
        tbZeichen->setColumnWidth(c, 30);
    // A cell is current from the start, so confirming at once yields the first sign.
    tbZeichen->setCurrentCell(0, 0);
    // The signal comes only for cells that have an item, so a double click on an empty cell of the
    // last row does not close the dialog.
    connect(tbZeichen, &QTableWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbZeichen);
    auto* buttons = OkCancel(this);
    buttons->button(QDialogButtonBox::Ok)->setText(Q("Einfügen"));
    layout->addWidget(buttons);
    resize(columns * 30 + 40, 300);
}

QString TfrmSonderzeichen::Zeichen() const
{
    // An empty cell of the last row can be current too. It has no item, and the result is then an
    // empty string.
    const QTableWidgetItem* item = tbZeichen->currentItem();
    return item ? item->text() : QString();
}

// ---------------------------------------------------------------------------------------------

TfrmZeichen::TfrmZeichen(QWidget* parent, const TDocCharFormat& format, const QString& defaultFont)
    : QDialog(parent), m_format(format), m_defaultFont(defaultFont)
{
    setObjectName(QStringLiteral("frmZeichen"));
    setWindowTitle(Q("Zeichen"));
    cbSchrift = new QFontComboBox(this);
    cbSchrift->setObjectName(QStringLiteral("cbSchrift"));
    // An empty font name in the model means the default font, so that font's name is shown.
    // Format() reverses this.
    cbSchrift->setCurrentFont(QFont(format.font.isEmpty() ? defaultFont : format.font));
    edGroesse = new QDoubleSpinBox(this);
    edGroesse->setObjectName(QStringLiteral("edGroesse"));
    edGroesse->setDecimals(1);
    edGroesse->setSingleStep(0.5);
    // The range has to admit the sizes to come, so it is set before the value. Its limits in half
    // points, 2 and 3276, are those of the clamp in Format().
    edGroesse->setRange(1, 1638);
    edGroesse->setSuffix(QStringLiteral(" pt"));
    edGroesse->setValue(format.halfPoints / 2.0);
    auto box = [this](const char* caption, const char* name, bool on) {
        auto* c = new QCheckBox(Q(caption), this);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(on);
        return c;
    };
    chkFett = box("Fett", "chkFett", format.bold);
    chkKursiv = box("Kursiv", "chkKursiv", format.italic);
    chkUnterstrichen = box("Unterstrichen", "chkUnterstrichen", format.underline);
    chkDurchgestrichen = box("Durchgestrichen", "chkDurchgestrichen", format.strike);
    // Radio buttons with the same parent exclude each other, so Format() reports at most one of
    // super and sub. If the format passed in sets both, super is the one selected.
    rbNormal = new QRadioButton(Q("Normal"), this);
    rbNormal->setObjectName(QStringLiteral("rbNormal"));
    rbHoch = new QRadioButton(Q("Hochgestellt"), this);
    rbHoch->setObjectName(QStringLiteral("rbHoch"));
    rbTief = new QRadioButton(Q("Tiefgestellt"), this);
    rbTief->setObjectName(QStringLiteral("rbTief"));
    (format.super ? rbHoch : format.sub ? rbTief : rbNormal)->setChecked(true);
    cbFarbe = ColourBox(this, "cbFarbe", format.colour, Q("Automatisch"));
    auto* form = new QFormLayout;
    form->addRow(Q("Schriftart:"), cbSchrift);
    form->addRow(Q("Größe:"), edGroesse);
    form->addRow(Q("Farbe:"), cbFarbe);
    auto* styles = new QGroupBox(Q("Schriftschnitt"), this);
    auto* sl = new QVBoxLayout(styles);
    for (QCheckBox* c : {chkFett, chkKursiv, chkUnterstrichen, chkDurchgestrichen})
        sl->addWidget(c);
    auto* position = new QGroupBox(Q("Position"), this);
    auto* pl = new QVBoxLayout(position);
    for (QRadioButton* r : {rbNormal, rbHoch, rbTief})
        pl->addWidget(r);
    auto* row = new QHBoxLayout;
    row->addWidget(styles);
    row->addWidget(position);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(row);
    layout->addWidget(OkCancel(this));
}

TDocCharFormat TfrmZeichen::Format() const
{
    // Starts from the format passed in, so anything in it without a control here is kept.
    TDocCharFormat f = m_format;
    const QString family = cbSchrift->currentFont().family();
    // Choosing the default font stores an empty name rather than the family, the form the
    // constructor reads as "default font".
    f.font = family == m_defaultFont ? QString() : family;
    // The model knows half points only: a typed 10.3 pt is 20.6, rounded to 21 and thus 10.5 pt.
    f.halfPoints = std::clamp(int(std::lround(edGroesse->value() * 2)), 2, 3276);
    f.bold = chkFett->isChecked();
    f.italic = chkKursiv->isChecked();
    f.underline = chkUnterstrichen->isChecked();
    f.strike = chkDurchgestrichen->isChecked();
    f.super = rbHoch->isChecked();
    f.sub = rbTief->isChecked();
    f.colour = cbFarbe->currentData().toInt();
    return f;
}

// ---------------------------------------------------------------------------------------------

TfrmAnpassen::TfrmAnpassen(QWidget* parent, const QList<TEintrag>& entries) : QDialog(parent), m_entries(entries)
{
    setObjectName(QStringLiteral("frmAnpassen"));
    setWindowTitle(Q("Anpassen"));
    lbBefehle = new QListWidget(this);
    lbBefehle->setObjectName(QStringLiteral("lbBefehle"));
    // The items are added in the order of the entries and the list is not sorted. Hidden() depends
    // on this, as it finds the entry of an item by its row.
    for (const TEintrag& e : entries) {
        auto* item = new QListWidgetItem(e.caption, lbBefehle);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(e.shown ? Qt::Checked : Qt::Unchecked);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Q("Befehle der Symbolleiste:"), this));
    layout->addWidget(lbBefehle);
    layout->addWidget(OkCancel(this));
}

// Collects the names, not the captions, of the entries whose check mark is off; an empty list
// means that all are shown.
QStringList TfrmAnpassen::Hidden() const
{
    QStringList hidden;
    for (int i = 0; i < m_entries.size() && i < lbBefehle->count(); ++i)
        if (lbBefehle->item(i)->checkState() != Qt::Checked)
            hidden << m_entries[i].name;
    return hidden;
}

// ---------------------------------------------------------------------------------------------

TfrmRechtschreibung::TfrmRechtschreibung(QWidget* parent, const QStringList& words) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRechtschreibung"));
    setWindowTitle(Q("Rechtschreibprüfung einstellen"));
    edWort = new QLineEdit(this);
    edWort->setObjectName(QStringLiteral("edWort"));
    lbWoerter = new QListWidget(this);
    lbWoerter->setObjectName(QStringLiteral("lbWoerter"));
    // The list sorts itself on every insertion, so a row says nothing about the order in which
    // words came in.
    lbWoerter->setSortingEnabled(true);
    // Words are trimmed, and blank or repeated ones are left out. The match is case-sensitive, so
    // "Haus" and "haus" are two entries. Unlike typed input, an entry passed in with a blank
    // inside is not split.
    for (const QString& w : words)
        if (!w.trimmed().isEmpty() && lbWoerter->findItems(w.trimmed(), Qt::MatchExactly).isEmpty())
            lbWoerter->addItem(w.trimmed());
    btnHinzufuegen = new QPushButton(Q("Hinzufügen"), this);
    btnHinzufuegen->setObjectName(QStringLiteral("btnHinzufuegen"));
    btnEntfernen = new QPushButton(Q("Entfernen"), this);
    btnEntfernen->setObjectName(QStringLiteral("btnEntfernen"));
    connect(btnHinzufuegen, &QPushButton::clicked, this, [this] {
        // One word per entry: the dictionary knows words, not phrases.
        for (const QString& w : edWort->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (lbWoerter->findItems(w, Qt::MatchExactly).isEmpty())
                lbWoerter->addItem(w);
        // The field is emptied even if its words were already in the list, ready for the next one.
        edWort->clear();
    });
    connect(edWort, &QLineEdit::returnPressed, btnHinzufuegen, &QPushButton::click);
    // Deleting a QListWidgetItem also takes it out of its list. With no current item the pointer
    // is null and delete does nothing.
    connect(btnEntfernen, &QPushButton::clicked, this, [this] { delete lbWoerter->currentItem(); });
    auto* row = new QHBoxLayout;
    row->addWidget(edWort, 1);
    row->addWidget(btnHinzufuegen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Q("Eigene Wörter (Wörterbuch \"userdic.dic\"):"), this));
    layout->addLayout(row);
    layout->addWidget(lbWoerter);
    layout->addWidget(btnEntfernen);
    layout->addWidget(OkCancel(this));
}

QStringList TfrmRechtschreibung::Words() const
{
    QStringList words;
    for (int i = 0; i < lbWoerter->count(); ++i)
        words << lbWoerter->item(i)->text();
    // Sorts by character code, independent of the order the list shows: "Zebra" comes before
    // "apfel".
    words.sort();
    return words;
}
