/*
 * Builds a multi-page form for the roadmap's texts and figures and moves the values that have no
 * bound control between edits and tables. Bound controls work on the fields through three data
 * sources, which the constructor creates empty and which need their tables before the form is
 * shown. The first show runs FormShow, which loads the unbound edits and puts default texts into
 * empty fields. OK runs btnCloseClick, which checks the case number, commits the bound edits,
 * writes the unbound values and saves chosen texts as defaults. Posting the rows at the end is
 * left to the caller.
 */
#include "roadmap/ui/iSFPStamm.h"

#include "platform/db/MemTable.h"
#include "platform/os/Numbers.h"
#include "platform/os/Prompt.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DataSource.h"
#include "roadmap/ISFPDaten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <algorithm>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

// One line of the packed general text: its position counted from 1, the label and the most
// characters its edit takes.
struct TGeneralPos {
    int position;
    const char* caption;
    int limit;
};

const TGeneralPos NutzerPositionen[] = {
    {1, "Raumtemperatur", 75},
    {2, "Anwesenheit", 75},
    {3, "Art der Raumnutzung", 75},
    {4, "Warmwasser", 75},
    {5, "Lüftungsverhalten", 75},
    {6, "Anmerkung zum berechneten Endenergiebedarf", 65},
    {7, "Anmerkung zum erfassten Endenergieverbrauch", 65},
};

// Together with the user positions this covers 1 to 7, 14 to 20 and 22. Positions 8 to 13 and 21
// get no edit, so their slots in m_general stay null and each loop over the positions has to check
// for that.
const TGeneralPos GebaeudePositionen[] = {
    {14, "Begründung Einbindung Architekt", 64},
    {15, "Begründung Einbindung Tragwerksplaner", 64},
    {16, "Begründung Einbindung Schornsteinfeger", 64},
    {17, "Begründung Einbindung Holzschutzgutachter", 64},
    {18, "Begründung Einbindung TGA-Fachplaner", 64},
    {19, "andere Fachrichtung und Begründung", 87},
    {20, "Erläuterung zu den Fotos", 75},
    {22, "thermische Konditionierung des Daches", 83},
};

// The funding case number as its eight or six digits: a number stored without its leading
// zeros is shown with them again, so that reopening the form does not refuse it.
QString BafaNrText(const TField& field)
{
    const qint64 value = field.AsLargeInt();
    // Zero and negative values count as no number and leave the edit empty.
    if (value <= 0)
        return {};
    const QString digits = QString::number(value);
    // Both lengths are taken as complete: 123456 is shown as it is, while 1234567 becomes
    // 01234567.
    if (digits.size() == 6 || digits.size() == 8)
        return digits;
    return digits.rightJustified(8, QLatin1Char('0'));
}

// The target list is filled afresh each time it drops down.
class TZielCombo : public QComboBox {
public:
    TZielCombo(QWidget* parent, std::function<void()> fill) : QComboBox(parent), m_fill(std::move(fill)) {}
    void showPopup() override
    {
        // The fill must come first, because the base class builds the popup from the items present
        // at that moment.
        m_fill();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_fill;
};

// Adds an unbound check box to the page. Its state is read once, in btnCloseClick, and is not
// stored with the project. The form layout must already sit on its page, since that page becomes
// the owner of the box.
QCheckBox* StandardBox(QFormLayout* form, const char* name)
{
    auto* box = new QCheckBox(S("als Standard speichern"), form->parentWidget());
    box->setObjectName(S(name));
    form->addRow(box);
    return box;
}

}  // namespace

// The data sources have to exist before buildPages, which binds the controls to them. They have no
// tables yet at this point, so nothing here may read a field; that waits for FormShow.
TfrmiSFPStamm::TfrmiSFPStamm(const TISFPUmgebung& umgebung, const QStringList& variantNames, QWidget* parent)
    : TfrmISFPFormular(umgebung, parent), m_variantNames(variantNames)
{
    setObjectName(S("frmiSFPStamm"));
    setProperty("HelpKey", QStringLiteral("iSFP"));
    setWindowTitle(S("Daten und Texte iSFP"));
    ProjektDataSource = new TDataSource(this);
    ProjektDataSource->setObjectName(S("ProjektDataSource"));
    Projekt2DataSource = new TDataSource(this);
    Projekt2DataSource->setObjectName(S("Projekt2DataSource"));
    VariantenDataSource = new TDataSource(this);
    VariantenDataSource->setObjectName(S("VariantenDataSource"));
    buildPages();
    FinishLayout();
}

// Creates the pages in their display order and keeps pointers to the edits that are read or filled
// by hand later. Controls bound to p, p2 or v need no such pointer, as their field holds the
// value.
void TfrmiSFPStamm::buildPages()
{
    TDataSource* p = ProjektDataSource;
    TDataSource* p2 = Projekt2DataSource;
    TDataSource* v = VariantenDataSource;

    // --- Grundlagen ---
    QFormLayout* f = AddPage(S("Grundlagen"), S("tsGrundlagen"));
    AddEdit(f, p, "BHBriefanrede", S("Briefanrede (ohne Name)"), 200);
    AddEdit(f, p, "SanBWAnlage", S("Grußformel"), 200);
    cbStdGruss = StandardBox(f, "cbStdGruss");
    edtBAFANr = new QLineEdit(f->parentWidget());
    edtBAFANr->setObjectName(S("edtBAFANr"));
    edtBAFANr->setMaxLength(8);
    // Lets through up to eight digits, including every shorter length, so that typing is possible.
    // Whether the finished number has an allowed form is checked on OK.
    edtBAFANr->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]{0,8}")), edtBAFANr));
    auto* bafaLabel = new QLabel(S("BAFA Vorgangs-Nr."), f->parentWidget());
    QFont bold = bafaLabel->font();
    bold.setBold(true);
    bafaLabel->setFont(bold);
    f->addRow(bafaLabel, edtBAFANr);
    AddMemo(f, p2, "iSFPAnschreiben", S("Anschreiben"), 1700, nullptr, 8);
    cbStdAnschreiben = StandardBox(f, "cbStdAnschreiben");
    auto* lueft = AddCombo(f, v, "iSFPLueft_eff_Klasse", S("Effizienz der Lüftung (Ist-Zustand)"), ISFPLueftungsklassen());
    // The class of the present state is posted at once.
    connect(lueft, &QComboBox::activated, this, [this] {
        TryDataAction([this] {
            // Posts when the row is already being edited and leaves any other state alone. Post
            // stores the whole row, not just the class, so a later cancel reaches back no further
            // than this point.
            if (TMemTable* t = VariantenDataSource->DataSet(); t && t->State() == dsEdit) {
                t->Post();
                // Post ends the edit state, which the caller set up for the whole dialog; the row
                // is put back into it for the controls that follow.
                t->Edit();
            }
        });
    });
    AddCombo(f, p, "Baudenkmal", S("Baudenkmal"),
             {S("kein Baudenkmal"), S("Baudenkmal"), S("geschützte Bausubstanz")});
    cbZielVariante = new TZielCombo(f->parentWidget(), [this] { FillZielVarianten(); });
    cbZielVariante->setObjectName(S("cbZielVariante"));
    f->addRow(S("Zielvariante"), cbZielVariante);
    // activated is sent for a choice by the user but not for setCurrentIndex, so refilling the
    // list does not write to the field.
    connect(cbZielVariante, &QComboBox::activated, this, [this](int index) {
        const QString text = cbZielVariante->itemText(index);
        TryDataAction([&] {
            if (!ProjektDataSource->Edit())
                return;
            // The variant is stored by its name, not by its index. Choosing the first entry stores
            // the text "(keine)", which FillZielVarianten finds again at index 0.
            ProjektDataSource->DataSet()->FieldByName(S("SanBWZielV")).SetAsString(text);
        });
    });
    AddCheck(f, p, "SanBWV2", S("alle Varianten in einem Maßnahmenpaket \"Gesamtsanierung\" zusammenfassen"));
    AddCheck(f, p, "SanBWV1", S("Seite \"Wirtschaftlichkeit\" mit Kostenvergleich ausgeben"));
    AddCheck(f, p2, "iSFPBestaetigungRichtigeDaten", S("Bestätigung: die erfassten Daten sind richtig"));
    AddCheck(f, p2, "iSFPBestaetigungMassnahmen", S("Bestätigung: die Maßnahmen sind mit dem Eigentümer abgestimmt"));
    f->addRow(new QLabel(S("Kosten der Gesamtsanierung in einem Zug:"), f->parentWidget()));
    m_investition = AddEdit(f, p, "iSFPInstandIst", S("Investitionskosten (ohne Baunebenkosten) [€]"));
    m_bau = AddEdit(f, p, "iSFPBauGesamt", S("energ. Kosten Bau [€]"));
    m_technik = AddEdit(f, p, "iSFPTechnikGesamt", S("energ. Kosten Technik [€]"));
    for (QLineEdit* e : {m_investition, m_bau, m_technik})
        connect(e, &QLineEdit::textChanged, this, &TfrmiSFPStamm::kostenChange);
    // kostenChange writes to this edit and to the one for the additional building costs. Both are
    // created after the connections above, so no cost text may change in between.
    edtSowiesokosten = new QLineEdit(f->parentWidget());
    edtSowiesokosten->setObjectName(S("edtSowiesokosten"));
    edtSowiesokosten->setReadOnly(true);
    f->addRow(S("Sowiesokosten [€]"), edtSowiesokosten);
    edtBaunebenkosten = new QLineEdit(f->parentWidget());
    edtBaunebenkosten->setObjectName(S("edtBaunebenkosten"));
    edtBaunebenkosten->setReadOnly(true);
    f->addRow(S("Baunebenkosten [€]"), edtBaunebenkosten);
    AddEdit(f, p, "SanBWFoerderung", S("Förderung [€]"));
    AddEdit(f, v, "Wartungsanteil", S("Wartung p.a. [€]"));
    for (const char* text :
         {"15% der Investitionskosten werden in der \"Gesamtsanierung in einem Zug\" automatisch als Baunebenkosten addiert.",
          "Der Restwert (33,7 %) der \"energ. Kosten Bau\" nach einer Nutzungsdauer von 20 Jahren wird bei den Kosten autom. abgezogen."}) {
        auto* label = new QLabel(S(text), f->parentWidget());
        label->setWordWrap(true);
        f->addRow(label);
    }

    // --- Daten ---
    f = AddPage(S("Daten"), S("tsDaten"));
    AddEdit(f, p2, "iSFPSan1", S("bereits durchgeführte Sanierungen"), 30);
    AddEdit(f, p2, "iSFPSan2", QString(), 30);
    AddEdit(f, p2, "iSFPSan3", QString(), 30);
    AddEdit(f, p, "EAWErneuerbareEnergie", S("erneuerbare Energien: Art"), 22);
    AddEdit(f, p, "EAWErneuerbareVerwendung", S("erneuerbare Energien: Verwendung"), 22);
    AddMemo(f, p2, "iSFPNaechsteSchritte", S("nächste Schritte (eine Leerzeile beginnt einen neuen Punkt)"), 2300, nullptr, 6);
    cbStdNaechsteSchritte = StandardBox(f, "cbStdNaechsteSchritte");
    AddEdit(f, p2, "iSFPBaujahrErgaenzung", S("Ergänzung zum Baujahr des Gebäudes"), 22);
    AddEdit(f, p2, "iSFPBaujahrHeizungErgaenzung", S("Ergänzung zum Baujahr der Heizung"), 22);
    // The field name contains an umlaut, so the control is given an object name of its own without
    // one.
    AddMemo(f, p2, "iSFPErläuterungRegEnergie", S("Begründung, warum die Zielvariante keine erneuerbaren Energien nutzt"), 87,
            "dbmemoiSFPErlaeuterungRegEnergie", 2);
    AddMemo(f, p2, "iSFPErlaeuterungSanNichtM", S("Begründung, warum eine Sanierung zum Effizienzhaus nicht möglich ist"), 2300);

    // --- Texte ---
    f = AddPage(S("Texte"), S("tsTexte"));
    AddMemo(f, p2, "iSFPAusgangszustand", S("Ausgangszustand"), 2800, nullptr, 6);
    AddMemo(f, p2, "iSFPZukunft", S("Vorteile für Ihr Haus in der Zukunft"), 1400, nullptr, 5);
    AddMemo(f, p2, "iSFPheizungsOptimierung", S("Vorteile der Heizungsoptimierung"), 4000, nullptr, 6);
    cbStdHeizung = StandardBox(f, "cbStdHeizung");

    // --- Komfortgewinn ---
    f = AddPage(S("Komfortgewinn"), S("tsKomfort"));
    const std::pair<const char*, const char*> komfort[] = {
        {"iSFPKomfortThermisch", "Thermischer Komfort"}, {"iSFPKomfortHitze", "Hitzeschutz"},
        {"iSFPKomfortSchall", "Schallschutz"},           {"iSFPKomfortGesundheit", "Wohngesundheit"},
        {"iSFPKomfortWert", "Immobilienwert"},           {"iSFPKomfortSicherheit", "Sicherheit"},
        {"iSFPKomfortArchitektur", "Architektonik"},     {"iSFPKomfortBarriere", "Barrierefreiheit"}};
    for (const auto& [field, caption] : komfort)
        AddMemo(f, p2, field, S(caption), 180, nullptr, 2);

    // --- Nutzereinfluss ---
    f = AddPage(S("Nutzereinfluss"), S("tsNutzer"));
    for (const TGeneralPos& g : NutzerPositionen)
        m_general[g.position - 1] = AddPlainEdit(f, S(g.caption), g.limit, S("edtGeneral%1").arg(g.position));
    AddMemo(f, p2, "iSFPFazit", S("Fazit zum Nutzerverhalten"), 950, nullptr, 4);
    AddMemo(f, p2, "iSFPNutzerHinweise", S("Empfehlungen zum Nutzerverhalten"), 4000, nullptr, 6);
    cbStdNutzer = StandardBox(f, "cbStdNutzer");

    // --- Infos Gebäude ---
    f = AddPage(S("Infos Gebäude"), S("tsInfosGebaeude"));
    // Slot and object name differ by one: position 14 is kept in m_general[13] and named
    // edtGeneral14.
    for (const TGeneralPos& g : GebaeudePositionen)
        m_general[g.position - 1] = AddPlainEdit(f, S(g.caption), g.limit, S("edtGeneral%1").arg(g.position));
    AddEdit(f, p, "AnzVG", S("Anzahl der Vollgeschosse"));
    AddCheck(f, p, "UGBeheizt", S("beheizter Keller ist vorhanden"));

    // --- Technische Doku Gebäude ---
    f = AddPage(S("Technische Doku Gebäude"), S("tsDokuGebaeude"));
    AddMemo(f, p2, "iSFPKeller", S("Keller"), 600);
    AddMemo(f, p2, "iSFPKellerabgang", S("Kellerabgang"), 80, nullptr, 2);
    AddMemo(f, p2, "iSFPWaende", S("Wände"), 600);
    AddMemo(f, p2, "iSFPFenster", S("Fenster"), 600);
    AddMemo(f, p2, "iSFPDach", S("Dach"), 600);

    // --- Technische Doku Anlage ---
    f = AddPage(S("Technische Doku Anlage"), S("tsDokuAnlage"));
    AddMemo(f, p2, "iSFPWaermeverteilung", S("Wärmeverteilung"), 600);
    AddMemo(f, p2, "iSFPWarmwasser", S("Warmwasser"), 520);
    AddMemo(f, p2, "iSFPLueftung", S("Lüftung"), 240, nullptr, 3);
    AddMemo(f, p2, "iSFPHeizung", S("Heizung"), 300, nullptr, 3);

    // --- Wärmenetz ---
    f = AddPage(S("Wärmenetz"), S("tsWaermenetz"));
    AddCombo(f, p2, "iSFPExistingDistrictHeating", S("Wärmenetz"),
             {S("ein Fernwärmenetz ist vorhanden"), S("ein Nahwärmenetz ist vorhanden"),
              S("aktuell ist kein Wärmenetz vorhanden")});
    AddCombo(f, p2, "iSFPPlanedDistrictHeating", S("Wärmeplanung"),
             {S("die Wärmeplanung ist abgeschlossen"), S("die Wärmeplanung ist in Arbeit"),
              S("es liegen keine Angaben vor")},
             "dbcmbiSFPPlanedDistrictHeating");
    AddMemo(f, p2, "iSFPDescriptionDistrictHeating", S("Erläuterung zu Wärmenetzen"), 1300);

    // The packed single-line texts are written on OK through their own hidden memo.
    auto* general = new TDBMemo(this);
    general->setObjectName(S("dbmemoGeneralText"));
    general->Bind(p2, S("iSFPGeneralText"));
    // The memo belongs to no page and stays invisible. btnCloseClick sets the field it is bound to
    // directly.
    general->hide();
}

void TfrmiSFPStamm::showEvent(QShowEvent* event)
{
    TfrmISFPFormular::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window.
    // The flag limits the filling to the first show, so hiding and showing the form again does not
    // overwrite texts typed since.
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        FormShow();
    }
}

// Rebuilds the list from the variant names and selects the one stored in the project. It runs once
// on opening and again before each popup, so it must leave the field itself untouched.
void TfrmiSFPStamm::FillZielVarianten()
{
    cbZielVariante->clear();
    QStringList items = m_variantNames;
    // An empty name list gets one entry, because index 0 is assigned next. That entry otherwise
    // holds the master data's name, which is no possible target.
    if (items.isEmpty())
        items << QString();
    items[0] = S("(keine)");
    cbZielVariante->addItems(items);
    const TMemTable* p = ProjektDataSource->DataSet();
    const QString current = p && p->Active() ? p->FieldByName(S("SanBWZielV")).AsString() : QString();
    // indexOf gives -1 for a name that is empty or no longer in the list, and max turns that into
    // entry 0. With "Paket 2" at index 2 stored, index 2 is selected; if that variant is gone,
    // "(keine)" is shown while the field keeps the old name until the user chooses.
    cbZielVariante->setCurrentIndex(std::max(0, int(items.indexOf(current))));
}

void TfrmiSFPStamm::FormShow()
{
    FillZielVarianten();
    TMemTable* p = ProjektDataSource->DataSet();
    TMemTable* p2 = Projekt2DataSource->DataSet();
    // Without both project tables open, just the target list is filled; the unbound edits and the
    // cost display stay empty.
    if (!p || !p2 || !p->Active() || !p2->Active())
        return;
    // A bound edit takes no more characters than its field keeps.
    for (TDBEdit* e : findChildren<TDBEdit*>())
        if (TField* field = e->Field(); field && field->Size() > 0 && (e->maxLength() > field->Size()))
            e->setMaxLength(field->Size());
    // The result is indexed by position without a check, so it must hold at least
    // ISFPGeneralTextCount entries.
    const QStringList texts = UnpackISFPGeneralText(p2->FieldByName(S("iSFPGeneralText")).AsString());
    for (int position = 1; position <= ISFPGeneralTextCount; ++position)
        if (QLineEdit* e = m_general[position - 1])
            e->setText(texts[position - 1]);
    edtBAFANr->setText(BafaNrText(p->FieldByName(S("BAFANr"))));
    const std::pair<TMemTable*, std::pair<const char*, TISFPStandardText>> defaults[] = {
        {p2, {"iSFPAnschreiben", stdAnschreiben}}, {p, {"SanBWAnlage", stdGruss}},
        {p2, {"iSFPheizungsOptimierung", stdHeizung}}, {p2, {"iSFPNutzerHinweise", stdNutzer}},
        {p2, {"iSFPNaechsteSchritte", stdNaechsteSchritte}}};
    // Each default text is its own data action, so a failure with one does not keep the following
    // ones from being tried.
    for (const auto& [table, d] : defaults) {
        const auto& [field, which] = d;
        // The structured bindings are copied into the capture by name, since capturing them
        // directly is not allowed before C++20.
        TryDataAction([&, table = table, field = field, which = which] {
            // A text that is already there wins; one of blanks alone counts as empty. An empty
            // file name means there is no default of this kind, and the row is then not put into
            // edit state.
            if (!table->FieldByName(S(field)).AsString().trimmed().isEmpty() || ISFPStandardDatei(which).isEmpty())
                return;
            if (table->State() != dsEdit && table->State() != dsInsert)
                table->Edit();
            QString text = LeseISFPStandardText(which);
            // The closing formula is one line.
            if (which == stdGruss)
                text = text.section(QStringLiteral("\r\n"), 0, 0);
            table->FieldByName(S(field)).SetAsString(text);
        });
    }
    // Needed although the cost edits are connected: an edit that stays empty sends no textChanged,
    // and the two results would remain blank.
    kostenChange();
}

// Works from the texts in the edits rather than from the fields, so the results follow each
// keystroke before anything is committed. Empty or unreadable input counts as 0, and both results
// are shown without decimals.
void TfrmiSFPStamm::kostenChange()
{
    const TISFPKosten k = ISFPKosten(StrToFloatDef(m_investition->text(), 0), StrToFloatDef(m_bau->text(), 0),
                                     StrToFloatDef(m_technik->text(), 0));
    edtSowiesokosten->setText(FormatFloat(k.Sowiesokosten, 0));
    edtBaunebenkosten->setText(FormatFloat(k.Baunebenkosten, 0));
}

// Handles OK in a fixed order: check, commit, write to the fields, save defaults, report, close. A
// refused number or a failed write returns early and leaves the form open with its input.
void TfrmiSFPStamm::btnCloseClick()
{
    const QString nr = edtBAFANr->text().trimmed();
    // Checked before anything is committed, so a refusal has changed no field.
    if (!ISFPBafaNrZulaessig(nr)) {
        ShowError(ISFPBafaNrFehler, S("Fehler"));
        return;
    }
    // Text still pending in a bound edit reaches its field here. The defaults saved further down
    // are read from the fields and would otherwise miss the last input.
    CommitEdits();
    QStringList texts;
    // A position without an edit adds an empty text instead of being skipped, so the later ones
    // keep their place: position 14 has to be entry 13.
    for (int position = 1; position <= ISFPGeneralTextCount; ++position)
        texts << (m_general[position - 1] ? m_general[position - 1]->text() : QString());
    const bool written = TryDataAction([&] {
        TMemTable* p = ProjektDataSource->DataSet();
        TMemTable* p2 = Projekt2DataSource->DataSet();
        if (!p || !p2)
            return;
        if (p2->State() != dsEdit && p2->State() != dsInsert)
            p2->Edit();
        p2->FieldByName(S("iSFPGeneralText")).SetAsString(PackISFPGeneralText(texts));
        TField& bafa = p->FieldByName(S("BAFANr"));
        // An empty number is no number at all, so that the roadmap file says so.
        const qint64 number = nr.isEmpty() ? 0 : nr.toLongLong();
        // The row is edited only if the number really differs. An edit showing 01234567 equals a
        // stored 1234567 and changes nothing. An empty edit equals a stored 0, so the second
        // condition is what turns that 0 into null.
        if (bafa.AsLargeInt() != number || (nr.isEmpty() && !bafa.IsNull())) {
            if (p->State() != dsEdit && p->State() != dsInsert)
                p->Edit();
            if (nr.isEmpty())
                bafa.SetValue(QVariant());
            else
                bafa.SetAsLargeInt(number);
        }
    });
    if (!written)
        return;
    // Ties each check box to the kind of default text it saves and to the source and field the
    // text is taken from.
    const std::pair<QCheckBox*, std::pair<TISFPStandardText, std::pair<TDataSource*, const char*>>> defaults[] = {
        {cbStdAnschreiben, {stdAnschreiben, {Projekt2DataSource, "iSFPAnschreiben"}}},
        {cbStdHeizung, {stdHeizung, {Projekt2DataSource, "iSFPheizungsOptimierung"}}},
        {cbStdNutzer, {stdNutzer, {Projekt2DataSource, "iSFPNutzerHinweise"}}},
        {cbStdNaechsteSchritte, {stdNaechsteSchritte, {Projekt2DataSource, "iSFPNaechsteSchritte"}}},
        {cbStdGruss, {stdGruss, {ProjektDataSource, "SanBWAnlage"}}}};
    // Runs after the project fields are written. A default that cannot be saved is reported, but
    // the remaining ones are still tried and the form still closes.
    for (const auto& [box, d] : defaults) {
        if (!box->isChecked())
            continue;
        const auto& [which, src] = d;
        const QString text = src.first->DataSet()->FieldByName(S(src.second)).AsString();
        QString error;
        if (!SchreibeISFPStandardText(which, text, &error))
            ShowError(error);
    }
    // Called on each successful OK, whether or not a value changed; the callback may be unset.
    if (SetModified)
        SetModified();
    accept();
}
