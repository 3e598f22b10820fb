/*
 * Edits one systems row: fixed fields, a panel of inputs generated for the chosen kind, and twelve
 * value slots. A change of type, function or kind goes to KomponentenChange, which collects a
 * TKomponentenQuelle, has RebuildKomponentenEditor compute m_zustand, writes its changes into the
 * row and then sets the controls from it. Between rebuilds the slot methods work from the same
 * m_zustand, so it must match what is on screen. m_rebuilding and the document's NoDetailFlag keep
 * a rebuild from starting inside another. LabelHtml and CreateInputControl do not depend on the
 * editor and can serve other views.
 */
#include "services/ui/EnergieEditor.h"

#include "model/IniList.h"
#include "services/ui/InputMonthlyValues.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen2.h"
#include "model/Referenztabellen.h"
#include "model/datenmodul.h"
#include "platform/db/MemTable.h"
#include "platform/os/Helpers.h"
#include "platform/widgets/DBCheckControls.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QToolButton>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

QRect R(int x, int y, int w, int h) { return QRect(ScaleByDpi(x), ScaleByDpi(y), ScaleByDpi(w), ScaleByDpi(h)); }

// These names become the object names of the heading pages, and a state selects its page by that
// name. A page name not in this list would leave the previous heading standing.
const char* const kPages[] = {"00", "UTW", "UH", "UL", "UK", "VTW", "VH", "VL", "VK", "STW", "SH", "SL", "SK",
                              "ETW", "EH", "EL", "EK", "gTW", "gH", "gL", "gK", "kTW", "kH", "kL", "kK"};

// A lookup whose list is narrowed by its tag while it is dropped down; every key but Delete is
// swallowed, so the choice is made with the mouse.
class TParentLookup : public TDBLookupComboBox {
public:
    explicit TParentLookup(QWidget* parent) : TDBLookupComboBox(parent) {}
    // Asked each time the list opens, so it can depend on what the other controls show at that
    // moment. If it is empty, the whole list is offered.
    std::function<TRowPredicate()> filter;
    void showPopup() override
    {
        // Set before the base class opens the list, so the popup already shows the narrowed rows.
        SetListFilter(filter ? filter() : TRowPredicate());
        RefreshList();
        TDBLookupComboBox::showPopup();
    }
    void hidePopup() override
    {
        TDBLookupComboBox::hidePopup();
        // Lifted again after closing, so the closed box works with the full list, even if its
        // current value is one the filter would leave out.
        SetListFilter({});
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Delete) {
            TDBLookupComboBox::keyPressEvent(event);
            return;
        }
        // Accepting the key also stops it from travelling on to the parent widget.
        event->accept();
    }
};

// Turns text that is a whole number into an integer and leaves the rest alone: "4" becomes 4,
// while "4a", "2.5" and empty text stay as they are.
QVariant Stored(const QVariant& value)
{
    bool ok = false;
    const int number = value.toString().toInt(&ok);
    return ok ? QVariant(number) : value;
}

} // namespace

// Turns label markup into rich text. Once BuildLabel has run, "[FONT=Symbol]h[/FONT][SUB]s[/SUB]"
// becomes "η<sub>s</sub>". The text is escaped before the sub tags are put in, so a "<" in a label
// is shown as a character while the inserted tags still work.
QString LabelHtml(const QString& markup)
{
    static const QHash<QChar, QChar> symbol{
        {'a', u'α'}, {'b', u'β'}, {'c', u'χ'}, {'d', u'δ'}, {'e', u'ε'}, {'f', u'φ'}, {'g', u'γ'}, {'h', u'η'},
        {'i', u'ι'}, {'k', u'κ'}, {'l', u'λ'}, {'m', u'μ'}, {'n', u'ν'}, {'p', u'π'}, {'q', u'θ'}, {'r', u'ρ'},
        {'s', u'σ'}, {'t', u'τ'}, {'u', u'υ'}, {'w', u'ω'}, {'x', u'ξ'}, {'y', u'ψ'}, {'z', u'ζ'}, {'D', u'Δ'},
        {'F', u'Φ'}, {'G', u'Γ'}, {'L', u'Λ'}, {'P', u'Π'}, {'Q', u'Θ'}, {'S', u'Σ'}, {'W', u'Ω'}, {'Y', u'Ψ'}};
    QString text = BuildLabel(markup).toHtmlEscaped();
    // Symbol-font letters first: the tags inside the font part are kept as they are.
    static const QRegularExpression font(S("\\[FONT=Symbol\\](.*?)\\[/FONT\\]"));
    QRegularExpressionMatch m;
    // Each pass replaces one font part together with its tags, so the search can begin at the
    // start again and ends when no part is left. The lazy match stops at the nearest closing tag,
    // which keeps two font parts in one label apart.
    while ((m = font.match(text)).hasMatch()) {
        QString greek;
        bool inTag = false;
        for (QChar c : m.captured(1)) {
            // Switched on before the bracket is added and off after the closing one, so whole tags
            // pass untouched: "a[SUB]b[/SUB]" becomes "α[SUB]β[/SUB]". Letters without an entry in
            // the table stay as they are.
            inTag = c == QLatin1Char('[') ? true : inTag;
            greek.append(inTag ? c : symbol.value(c, c));
            inTag = c == QLatin1Char(']') ? false : inTag;
        }
        text.replace(m.capturedStart(), m.capturedLength(), greek);
    }
    text.replace(S("[SUB]"), S("<sub>")).replace(S("[/SUB]"), S("</sub>"));
    return text;
}

// Makes the control for one described input; the panel becomes its parent and so its owner. A null
// source gives a control without a data binding. An input sort without a case here yields nullptr,
// which PlaceInputControl accepts.
QWidget* CreateInputControl(const TEingabe& e, TDataSource* source, QWidget* panel)
{
    QWidget* control = nullptr;
    switch (e.art) {
    case eaLabel: {
        auto* l = new QLabel(LabelHtml(e.label), panel);
        l->setTextFormat(Qt::RichText);
        control = l;
        break;
    }
    case eaEdit: {
        auto* edit = new TDBEdit(panel);
        edit->Bind(source, e.field);
        edit->SetTag(e.tag);
        control = edit;
        break;
    }
    case eaChoice:
    case eaCarrier: {
        auto* combo = new TDBImageComboBox(panel);
        // Choice values may arrive as text; Stored makes "4" the integer 4 before it is kept as
        // the item's value.
        for (const TEingabeItem& item : e.items)
            combo->AddImageItem(item.text, Stored(item.value));
        combo->Bind(source, e.field);
        combo->SetTag(e.tag);
        control = combo;
        break;
    }
    case eaCheck: {
        auto* check = new TDBCheckBox(e.label, panel);
        check->Bind(source, e.field);
        check->SetTag(e.tag);
        control = check;
        break;
    }
    case eaSpin: {
        auto* spin = new TDBSpinEdit(panel);
        spin->SetDecimals(0);
        // Without an upper limit in the description, 1e9 stands in, since the spin box needs a
        // number.
        spin->setRange(e.spinMin, e.spinMax.value_or(1e9));
        spin->Bind(source, e.field);
        spin->SetTag(e.tag);
        control = spin;
        break;
    }
    // The key and list fields are set, but no list source. The editor therefore builds its lookups
    // itself in BuildInputs.
    case eaLookup: {
        auto* lookup = new TDBLookupComboBox(panel);
        lookup->SetKeyField(e.keyField);
        lookup->SetListField(e.listField);
        lookup->Bind(source, e.field);
        lookup->SetTag(e.tag);
        control = lookup;
        break;
    }
    case eaMultiChoice: {
        auto* multi = new TDBCheckComboBox(panel);
        for (const TEingabeItem& item : e.items)
            multi->AddCheckItem(item.text, item.shortText);
        multi->Bind(source, e.field);
        multi->SetTag(e.tag);
        control = multi;
        break;
    }
    }
    PlaceInputControl(e, control, panel);
    return control;
}

// Also used by BuildInputs for controls it makes itself, so both ways give the same names, hints
// and captions. The rectangles are taken as they come, without scaling here.
void PlaceInputControl(const TEingabe& e, QWidget* control, QWidget* panel)
{
    if (!control)
        return;
    if (!e.name.isEmpty())
        control->setObjectName(e.name);
    control->setToolTip(e.hint);
    control->setGeometry(e.rect);
    if (e.hasCaption) {
        // The caption is a separate label on the panel, not a child of the control, so hiding or
        // disabling the control does not affect it.
        auto* caption = new QLabel(LabelHtml(e.label), panel);
        caption->setTextFormat(Qt::RichText);
        caption->setGeometry(e.captionRect);
        if (!e.captionName.isEmpty())
            caption->setObjectName(e.captionName);
    }
}

TEnergieEditor::TEnergieEditor(TEnergieEditorKontext kontext, QWidget* parent) : QWidget(parent), m_k(std::move(kontext))
{
    setObjectName(S("DataEnergiePanel"));
    setMinimumSize(ScaleByDpi(440), ScaleByDpi(560));
    auto label = [this](const char* text, QRect r, const char* name = nullptr) {
        auto* l = new QLabel(S(text), this);
        l->setGeometry(r);
        if (name)
            l->setObjectName(S(name));
        return l;
    };
    auto* kind = new QWidget(this);
    kind->setObjectName(S("pnlTypFunktion"));
    kind->setGeometry(R(0, 0, 220, 50));
    m_typ = new TDBComboBox(kind);
    m_typ->setObjectName(S("cbTyp"));
    // The stored codes follow the list from 1: "TW" is 1, "L" 2, "H" 3, "K" 4 and "Reg" 5.
    // Changing the order would change the meaning of stored rows.
    int code = 1;
    for (const char* text : {"TW", "L", "H", "K", "Reg"})
        m_typ->AddItem(S(text), code++);
    m_typ->Bind(m_k.energie, S("Typ"));
    m_typ->setGeometry(R(8, 20, 60, 22));
    m_funktion = new TDBComboBox(kind);
    m_funktion->setObjectName(S("cbFunktion"));
    code = 1;
    for (const char* text : {"Kreis", "Erzeugungseinheit", "Übergabe ce", "Verteilung d", "Speicherung s", "Erzeugung g"})
        m_funktion->AddItem(S(text), code++);
    m_funktion->Bind(m_k.energie, S("Funktion"));
    m_funktion->setGeometry(R(76, 20, 136, 22));
    (new QLabel(S("Typ"), kind))->setGeometry(R(8, 3, 60, 16));
    (new QLabel(S("Funktion"), kind))->setGeometry(R(76, 3, 136, 16));
    // Disabling the panel disables both combos, and KomponentenChange returns for a disabled
    // sender, so type and function stay fixed until the panel is enabled.
    kind->setEnabled(false);
    connect(m_typ, &QComboBox::activated, this, [this] { KomponentenChange(m_typ); });
    connect(m_funktion, &QComboBox::activated, this, [this] { KomponentenChange(m_funktion); });

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(S("nbTyp"));
    m_pages->setGeometry(R(220, 20, 214, 22));
    for (const char* name : kPages) {
        auto* heading = new QLabel(TypPageHeading(S(name)));
        heading->setObjectName(S(name));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        m_pages->addWidget(heading);
    }

    label("Bezeichnung", R(8, 48, 200, 16));
    auto* name = new TDBEdit(this);
    name->setObjectName(S("dbedtEnergieBezeichnung"));
    name->Bind(m_k.energie, S("Bezeichnung"));
    name->setGeometry(R(8, 64, 204, 22));
    label("Anlagenart", R(220, 48, 200, 16), "lblEH");
    m_kinds = new QComboBox(this);
    m_kinds->setObjectName(S("dblcbEH"));
    m_kinds->setGeometry(R(220, 64, 214, 22));
    connect(m_kinds, &QComboBox::activated, this, &TEnergieEditor::KindChosen);

    m_parentCaption = label("Kreis", R(8, 90, 204, 16), "lblStrKreis");
    auto* parentLookup = new TParentLookup(this);
    m_parent = parentLookup;
    m_parent->setObjectName(S("dblcbStrKreis"));
    m_parent->Bind(m_k.energie, S("SBNr"));
    m_parent->SetKeyField(S("ID"));
    m_parent->SetListField(S("Bezeichnung"));
    m_parent->setGeometry(R(8, 106, 204, 22));
    // Created without a table, because the table depends on the active variant; KomponentenChange
    // hooks it up.
    m_parentList = new TDataSource(this);
    m_parent->SetListSource(m_parentList);
    // The combos are read when the list opens, not now. With "H" and "Erzeugung g" chosen the call
    // is ParentFilter(0, 3, 6).
    parentLookup->filter = [this] {
        return ParentFilter(0, m_typ->StoredValue(m_typ->currentIndex()).toInt(),
                            m_funktion->StoredValue(m_funktion->currentIndex()).toInt());
    };
    m_baujahrCaption = label("Baujahr", R(220, 90, 80, 16), "lblBaujahr");
    m_baujahr = new TDBSpinEdit(this);
    m_baujahr->setObjectName(S("dbedtBaujahr"));
    m_baujahr->SetDecimals(0);
    m_baujahr->setRange(1950, 2040);
    m_baujahr->Bind(m_k.energie, S("Baujahr"));
    m_baujahr->setGeometry(R(220, 106, 80, 22));
    // Captions and edits of both cost fields are collected, so one flag of the state can show or
    // hide them together.
    m_costs.append(label("energetische Kosten [€]", R(8, 480, 140, 16), "lblInvestition"));
    auto* cost = new TDBEdit(this);
    cost->setObjectName(S("dbedtInvestition"));
    cost->Bind(m_k.energie, S("Investition"));
    cost->setGeometry(R(8, 496, 140, 22));
    m_costs.append(cost);
    m_costs.append(label("Gesamtkosten [€]", R(156, 480, 140, 16), "lblInvestitionG"));
    auto* total = new TDBEdit(this);
    total->setObjectName(S("dbedtInvestitionG"));
    total->Bind(m_k.energie, S("InvestitionG"));
    total->setGeometry(R(156, 496, 140, 22));
    m_costs.append(total);

    m_zones = new TDBCheckListBox(this);
    m_zones->setObjectName(S("cxDBCheckListBoxZones"));
    // These hooks translate between the ticks and the text kept in ZoneList. They are set before
    // Bind, so they are in place from the first value on. The visibility is asked at the time of
    // the call, as the list is hidden for many kinds.
    m_zones->StatesToText = [this](const QVector<int>& tags, const QVector<bool>& checked) {
        return ZoneListText(tags, checked, m_zones->isVisible());
    };
    m_zones->TextToState = ZoneChecked;
    m_zones->ClickCheck = ApplyZoneCheck;
    m_zones->Bind(m_k.energie, S("ZoneList"));
    m_zones->setGeometry(R(220, 556, 214, 190));
    m_zones->hide();

    auto* print = new TDBCheckBox(S("Monatswerte drucken"), this);
    print->setObjectName(S("cxDBCheckBox7"));
    print->Bind(m_k.energie, S("bMonthlyValues"));
    print->setGeometry(R(304, 496, 130, 22));
    m_useWPData = new TDBCheckBox(this);
    m_useWPData->setObjectName(S("dbcbUseWPData"));
    m_useWPData->Bind(m_k.energie, S("UseWPData"));
    // Without mouse and focus the box is a display: it shows the row's UseWPData but cannot be
    // switched by the user here.
    m_useWPData->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_useWPData->setFocusPolicy(Qt::NoFocus);
    m_useWPData->setGeometry(R(8, 522, 300, 22));
    m_useWPData->hide();
    m_info = label("", R(8, 460, 426, 18), "lblInfoText");
    m_info->setWordWrap(true);

    const int xs[4] = {8, 114, 220, 326};
    const int ys[3] = {354, 395, 435};
    // Each slot stacks three controls in one panel. The read-only display has the same rectangle
    // as the edit and covers it when shown, and the button takes the right end, 80 + 22 = 102.
    // Twelve slots are laid out four to a row, so k = 6 stands at x 220, y 395.
    for (int k = 0; k < 12; ++k) {
        TSlotControls& s = m_slots[size_t(k)];
        s.panel = new QWidget(this);
        s.panel->setObjectName(S("pnlPos%1").arg(k + 1));
        s.panel->setGeometry(R(xs[k % 4], ys[k / 4], 102, 40));
        s.caption = new QLabel(s.panel);
        s.caption->setObjectName(S("wplblPos%1").arg(k + 1));
        s.caption->setGeometry(R(0, 0, 102, 17));
        s.caption->setStyleSheet(S("color: green;"));
        s.value = new TDBEdit(s.panel);
        s.value->setObjectName(S("dbedtPos%1").arg(k + 1));
        s.value->setGeometry(R(0, 17, 102, 22));
        // Edit and display are both watched, because eventFilter swaps them when the focus comes
        // and goes.
        s.value->installEventFilter(this);
        s.display = new QLineEdit(s.panel);
        s.display->setObjectName(S("edtPos%1").arg(k + 1));
        s.display->setReadOnly(true);
        s.display->setGeometry(R(0, 17, 102, 22));
        QPalette palette = s.display->palette();
        palette.setColor(QPalette::Text, QColor(0, 128, 0));
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        s.display->setPalette(palette);
        s.display->installEventFilter(this);
        s.button = new QToolButton(s.panel);
        s.button->setObjectName(S("btnPos%1").arg(k + 1));
        s.button->setText(S("..."));
        s.button->setGeometry(R(80, 17, 22, 22));
        s.button->hide();
        s.button->setEnabled(false);
        // k is captured by value; the loop variable is gone by the time of a click.
        connect(s.button, &QToolButton::clicked, this, [this, k] { SlotButton(k); });
        s.panel->hide();
    }

    auto button = [this](const char* name, const char* text, const char* hint, int x) {
        auto* b = new QPushButton(S(text), this);
        b->setObjectName(S(name));
        b->setToolTip(S(hint));
        b->setGeometry(R(x, 530, 84, 24));
        // Stays disabled until a rebuild finds a state that allows the action.
        b->setEnabled(false);
        return b;
    };
    m_btnCOP = button("btnCOP", "COP WP", "COP-Werte der Wärmepumpe bearbeiten", 8);
    m_btnSolar = button("btnSolar", "Solarsimulation", "Solarerträge TW und H aus einer Simulation der Solaranlage eintragen", 94);
    m_btnGeometrie = button("btnEnergieGeometrie", "Geometrie", "gesonderte Geometrieangaben für diese Zone festlegen", 180);
    m_btnStore = button("btnGeneratorStore", "Kopie in Datenbank", "Erzeuger in Datenbank ablegen", 266);
    m_btnFetch = button("btnGeneratorFetch", "Datenbank", "Erzeuger aus Datenbank holen", 352);
    // Moved below the button row, which ends at 530 + 24 = 554; the box then ends at 582, inside
    // the height set next.
    m_useWPData->move(m_useWPData->x(), ScaleByDpi(560));
    setMinimumHeight(ScaleByDpi(590));
    ShowTypPage00();
}

TEnergieEditor::~TEnergieEditor() = default;

QComboBox* TEnergieEditor::TypCombo() const { return m_typ; }
QComboBox* TEnergieEditor::FunktionCombo() const { return m_funktion; }

// Gives the tables of the active variant, or nullptr without a document, with a negative index or
// with one past the end. The document owns the set, so callers fetch it anew for each rebuild
// instead of keeping the pointer.
TPrjTables2* TEnergieEditor::ActiveSet() const
{
    TProjektDokument* doc = m_k.doc ? m_k.doc() : nullptr;
    // The negative case is tested before the cast, which would turn -1 into a huge unsigned
    // number.
    if (!doc || doc->AktiveVariante < 0 || std::size_t(doc->AktiveVariante) >= doc->PrjTabellen.size())
        return nullptr;
    return doc->PrjTabellen[std::size_t(doc->AktiveVariante)].get();
}

// Looks for the page by its name, so the order of the pages does not matter.
void TEnergieEditor::ShowTypPage00()
{
    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->widget(i)->objectName() == S("00"))
            m_pages->setCurrentIndex(i);
}

// The row goes into edit before SubTyp is written, so the rebuild that follows finds it in edit
// state and may write the values belonging to the new kind. An index below 0, as in an empty list,
// is ignored.
void TEnergieEditor::KindChosen(int index)
{
    TMemTable* table = m_k.energie ? m_k.energie->DataSet() : nullptr;
    if (!table || index < 0 || m_rebuilding)
        return;
    const QVariant subTyp = m_kinds->itemData(index);
    TryDataAction([&] {
        table->Edit();
        table->FieldByName(S("SubTyp")).SetValue(subTyp);
    });
    KomponentenChange(m_kinds);
}

// Rebuilds the whole editor for the current row. It returns quietly while the editor is not shown,
// while the document, catalogue or active variant is missing, and while another rebuild runs, so
// callers need not test these themselves. The sender tells which control asked; nullptr is
// accepted.
void TEnergieEditor::KomponentenChange(QObject* sender)
{
    if (m_k.shown && !m_k.shown())
        return;
    TProjektDokument* doc = m_k.doc ? m_k.doc() : nullptr;
    TData* data = m_k.catalogue ? m_k.catalogue() : nullptr;
    TPrjTables2* set = ActiveSet();
    if (!doc || !data || !set || m_rebuilding || doc->NoDetailFlag)
        return;
    // A null sender, or one that is not a widget, passes this test.
    if (auto* w = qobject_cast<QWidget*>(sender); w && !w->isEnabled())
        return;
    // m_rebuilding guards this editor, while NoDetailFlag sits in the document, where others can
    // see it too. Both are cleared at the end and there is no return in between; a new early exit
    // would have to clear them, or later rebuilds would be refused.
    m_rebuilding = true;
    doc->NoDetailFlag = true;
    TMemTable& table = set->EnergieTabelle;
    TKomponentenQuelle q;
    q.tabellen = {&data->Anlagen2Tabelle, &data->AnlagenDetailTabelle, &data->EnergieInputTabelle2};
    q.energie = &table;
    q.wohngebaeude = doc->PrjMode == prjWG;
    // No choice in a combo counts as 0, a code that neither list offers.
    q.typ = m_typ->currentIndex() >= 0 ? m_typ->StoredValue(m_typ->currentIndex()).toInt() : 0;
    q.funktion = m_funktion->currentIndex() >= 0 ? m_funktion->StoredValue(m_funktion->currentIndex()).toInt() : 0;
    q.editing = table.State() == dsEdit || table.State() == dsInsert;
    // The sender counts as focused too, so a choice is recognised even if the combo does not hold
    // the focus at this moment.
    q.comboFocused = m_typ->hasFocus() || m_funktion->hasFocus() || sender == m_typ || sender == m_funktion;
    q.fromKindList = sender == m_kinds;
    // Carriers are numbered from 1; the empty first name keeps number and index equal.
    q.carrierNames.append(QString());
    for (int k = 1; k <= EnergietraegerAnzahl; ++k)
        q.carrierNames.append(Energietraeger()[std::size_t(k)].Bezeichung);
    const int rowId = table.Active() ? table.FieldByName(S("ID")).AsInteger() : 0;
    // The hook is optional. The row's ID is copied into the closure, so the defaults asked for
    // belong to this row even if the table moves meanwhile.
    if (DefaultValues)
        q.defaults = [this, rowId] { return DefaultValues(rowId); };
    m_zustand = RebuildKomponentenEditor(q);
    // Written before the controls are set, and not while the row is merely being viewed, so
    // showing a row does not change it.
    if (q.editing && !m_zustand.changes.isEmpty())
        TryDataAction([&] { ApplyKomponentenChanges(table, m_zustand); });

    for (int i = 0; i < m_pages->count(); ++i)
        if (m_pages->widget(i)->objectName() == m_zustand.page)
            m_pages->setCurrentIndex(i);
    // The list is connected through activated, which refilling by code does not emit, so this does
    // not come back to KindChosen.
    m_kinds->clear();
    for (const TRowRef& row : m_zustand.kindList)
        m_kinds->addItem(row.Value(S("Beschreibung")).toString(), row.Value(S("SubTyp")).toInt());
    m_kinds->setCurrentIndex(m_kinds->findData(m_zustand.subTyp));
    m_kinds->setVisible(m_zustand.kindListVisible);
    m_parentCaption->setText(m_zustand.parentCaption);
    m_parentCaption->setVisible(m_zustand.parentVisible);
    m_parent->setVisible(m_zustand.parentVisible);
    // After a change of variant the lookup must point to that variant's table, which is opened
    // first if need be. For the same variant the source is left alone.
    if (m_parentList->DataSet() != &set->EnergieLookup) {
        if (!set->EnergieLookup.Active())
            set->EnergieLookup.Open();
        m_parentList->SetDataSet(&set->EnergieLookup);
    }
    // Done on each rebuild, because rows may have been added or renamed since the last one.
    m_parent->RefreshList();
    m_baujahrCaption->setVisible(m_zustand.baujahrVisible);
    m_baujahr->setVisible(m_zustand.baujahrVisible);
    for (QWidget* w : m_costs)
        w->setVisible(m_zustand.costsVisible);
    m_info->setText(m_zustand.infoText);
    BuildInputs(*set);
    // The rows are fetched when the list is about to be seen; for other kinds the old items stay
    // hidden.
    if (m_zustand.zonesVisible)
        FillZoneList(*set);
    // The kind decides how far down the list starts; the horizontal position stays as constructed.
    m_zones->move(m_zones->x(), ScaleByDpi(m_zustand.zonesTop));
    m_zones->setVisible(m_zustand.zonesVisible);
    ApplySlots();
    m_btnCOP->setEnabled(m_zustand.copEnabled);
    m_btnSolar->setEnabled(m_zustand.solarEnabled);
    m_btnGeometrie->setEnabled(m_zustand.geometryEnabled);
    m_btnStore->setEnabled(m_zustand.catalogueEnabled);
    m_btnFetch->setEnabled(m_zustand.catalogueEnabled);
    m_useWPData->setText(m_zustand.useWPDataCaption);
    m_useWPData->setVisible(m_zustand.useWPDataVisible);
    // Both flags fall before the signal, so a listener finds the editor finished and may ask for
    // another rebuild.
    doc->NoDetailFlag = false;
    m_rebuilding = false;
    Q_EMIT rebuilt();
}

// The number given with each item is the tag that the zone hooks receive. The two external entries
// have the fixed tags 1 and 2, and the zones of the project use their ID.
void TEnergieEditor::FillZoneList(TPrjTables2& set)
{
    m_zones->ClearItems();
    m_zones->AddCheckItem(S("Beheizt (extern)"), 1);
    m_zones->AddCheckItem(S("Unbeheizt (extern)"), 2);
    TMemTable& zones = set.ZonenLookup1;
    // Without a store, or without one of the two fields, the list has just the two fixed entries.
    if (zones.HasStore()) {
        const int id = zones.FieldIndex(S("ID"));
        const int name = zones.FieldIndex(S("Bezeichnung"));
        if (id >= 0 && name >= 0)
            for (const TRowRef& row : zones.Rows())
                m_zones->AddCheckItem(row.AsString(name), int(row.AsInteger(id)));
    }
    // Comes last, once the items it works on are complete.
    m_zones->UpdateDisplay();
}

// Deleting the old panel also removes its controls, captions and lookup sources, since they are
// its children. Pointers to input controls are therefore not valid after a rebuild.
void TEnergieEditor::BuildInputs(TPrjTables2& set)
{
    delete m_inputPanel;
    auto* panel = new QWidget(this);
    m_inputPanel = panel;
    panel->setObjectName(S("EnergieInputPanel"));
    panel->setGeometry(R(1, 137, 434, 213));
    // Holds back painting while the controls are added, so the panel does not appear piece by
    // piece.
    panel->setUpdatesEnabled(false);
    auto sourceFor = [&](TEingabeBindung b) {
        // Bindings other than project and variant fall back to the systems row.
        return b == ebProjekt ? m_k.projekt : b == ebVariante ? m_k.varianten : m_k.energie;
    };
    for (const TEingabe& e : m_zustand.inputs) {
        QWidget* control = nullptr;
        // Lookups are made here because they need the tables of the active variant and a filter.
        // They are bound to the systems row whatever binding is described.
        if (e.art == eaLookup) {
            auto* lookup = new TParentLookup(panel);
            // The numbers 1, 2 and 4 select a table; with another number the lookup gets no list
            // source.
            TMemTable* list = e.listSource == 1 ? &set.ZonenLookup1 : e.listSource == 2 ? &set.ZonenLookup2
                              : e.listSource == 4 ? &set.EnergieLookup : nullptr;
            if (list) {
                if (list->HasStore() && !list->Active())
                    list->Open();
                // The source is a child of the lookup and so goes with it when the panel is
                // replaced.
                lookup->SetListSource(new TDataSource(list, lookup));
            }
            lookup->SetKeyField(e.keyField);
            lookup->SetListField(e.listField);
            lookup->Bind(m_k.energie, e.field);
            lookup->SetTag(e.tag);
            const int tag = e.tag;
            // ParentFilter gets 0 from the "Kreis" lookup, together with a type and function. An
            // input's tag 0 is therefore passed as -1, while other tags go through unchanged: 0
            // gives -1, -3 gives -3 and 5 gives 5. The tag is copied because the next rebuild
            // replaces the inputs that e refers to.
            lookup->filter = [tag] { return ParentFilter(tag < 0 ? tag : (tag == 0 ? -1 : tag), 0, 0); };
            control = lookup;
            PlaceInputControl(e, control, panel);
        } else {
            control = CreateInputControl(e, sourceFor(e.bindung), panel);
        }
        // The cast holds because CreateInputControl makes a TDBEdit, a line edit, for eaEdit. The
        // hook is tested when connecting, so the lambda can call it without a further test.
        if (e.art == eaEdit && e.modifiedOnExit && m_k.modified)
            connect(static_cast<QLineEdit*>(control), &QLineEdit::editingFinished, this, [this] { m_k.modified(); });
    }
    // A new child lies above its siblings; lowering it keeps it from covering controls made
    // earlier.
    panel->lower();
    panel->setUpdatesEnabled(true);
    panel->setVisible(m_zustand.inputsVisible);
    panel->update();
}

// Runs through all twelve slots, used or not, because one in use for the last kind may be empty
// for this one and must then give up its field.
void TEnergieEditor::ApplySlots()
{
    for (int k = 0; k < 12; ++k) {
        const TSlotPanel& z = m_zustand.slots[size_t(k)];
        TSlotControls& s = m_slots[size_t(k)];
        s.caption->setText(z.visible ? LabelHtml(z.caption) : z.caption);
        s.panel->setVisible(z.visible);
        s.display->setProperty("wnr", z.wnr);
        if (!z.visible) {
            s.button->setEnabled(false);
            // A hidden edit left bound would still be tied to a field that this kind does not
            // show.
            s.value->Bind(nullptr, QString());
            continue;
        }
        s.value->Bind(m_k.energie, z.field);
        s.value->setToolTip(z.hint);
        s.display->setToolTip(z.hint);
        s.display->setText(z.displayText);
        s.button->setVisible(z.showButton);
        s.button->setEnabled(z.showButton);
        // The edit stays visible beneath the display, so hiding the display is enough to reach it.
        s.value->setVisible(true);
        s.display->setVisible(z.showDisplay);
        if (z.showDisplay)
            s.display->raise();
        // Raised after the display, so the button stays on top and can be clicked.
        s.button->raise();
    }
}

// Edits the monthly values behind a slot. The row's stored list is loaded into a TIniList, the
// dialog works on the section for the slot's wnr, and MonatswertErgebnis turns the dialog's result
// and the list into the new list text, field value and display text. A hidden slot, one without
// calc or an inactive table opens no dialog.
void TEnergieEditor::SlotButton(int k)
{
    const TSlotPanel& z = m_zustand.slots[size_t(k)];
    TMemTable* table = m_k.energie ? m_k.energie->DataSet() : nullptr;
    if (!table || !table->Active() || !z.visible || !z.calc)
        return;
    TIniList list;
    list.SetText(table->FieldByName(S("MonthlyValuesList")).AsString());
    TfrmInputMonthlyValues dialog(z.text, list, MonatswertSection(z.wnr), this);
    const TMonatswertAenderung a = MonatswertErgebnis(dialog.exec(), list);
    // Nothing is written without a change, so the row is not put into edit needlessly.
    if (!a.change)
        return;
    // The list and the slot's value are set in one step, so that they describe the same months.
    TryDataAction([&] {
        table->Edit();
        table->FieldByName(S("MonthlyValuesList")).SetAsString(a.list);
        table->FieldByName(z.field).SetValue(a.value);
    });
    // The state gets the text as well as the control, so the two agree without a rebuild.
    m_zustand.slots[size_t(k)].displayText = a.displayText;
    m_slots[size_t(k)].display->setText(a.displayText);
}

// Uncovers the edit when the user goes to the display. SlotDisplayHidesOnEnter decides by the
// slot's state whether the display gives way.
void TEnergieEditor::SlotEntered(int k)
{
    const TSlotPanel& z = m_zustand.slots[size_t(k)];
    TSlotControls& s = m_slots[size_t(k)];
    if (!SlotDisplayHidesOnEnter(z))
        return;
    s.display->hide();
    // The focus is moved only to an edit that can take it; a disabled one is left alone.
    if (s.value->isVisible() && s.value->isEnabled())
        s.value->setFocus();
}

// The counterpart of SlotEntered: if SlotDisplayShowsOnExit accepts the text left in the edit, the
// display covers it again with the slot's default text. Otherwise the edit stays in view with its
// value.
void TEnergieEditor::SlotLeft(int k)
{
    TSlotControls& s = m_slots[size_t(k)];
    if (m_zustand.slots[size_t(k)].visible && SlotDisplayShowsOnExit(s.value->text())) {
        s.display->setText(m_zustand.slots[size_t(k)].defaultText);
        s.display->show();
        s.display->raise();
    }
}

// Swaps display and edit of a slot by focus, mouse and keys. Objects that are not one of the
// slots' controls fall through to the base class.
bool TEnergieEditor::eventFilter(QObject* watched, QEvent* event)
{
    for (int k = 0; k < 12; ++k) {
        TSlotControls& s = m_slots[size_t(k)];
        if (watched == s.display &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn ||
             event->type() == QEvent::KeyPress)) {
            SlotEntered(k);
            // The mouse press is used up here, as the display may be gone from under the pointer.
            // Focus and key events still reach the display.
            return event->type() == QEvent::MouseButtonPress;
        }
        if (watched == s.value && event->type() == QEvent::FocusOut) {
            const bool handled = QWidget::eventFilter(watched, event);
            // A filter runs before the watched edit handles the event, so SlotLeft sees the text
            // as the user left it. The result is that of the base class, so the edit still gets
            // its focus event unless the base claims it.
            SlotLeft(k);
            return handled;
        }
    }
    return QWidget::eventFilter(watched, event);
}
