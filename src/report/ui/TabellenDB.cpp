/*
 * Builds the window that edits report table templates and redraws a sample table after changes.
 * Edits run from the bound controls into the current row of m_table; postAndPreview posts that
 * row, and BuildPreview writes it out with the report's own table writer. rowChanged is the common
 * refresh for locks, remembered name, value filter and preview. The filter sits on the value table
 * of TData, not on this window, so it is set again on activation and taken off at the end.
 */
#include "report/ui/TabellenDB.h"

#include "model/ProjektDokument.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/widgets/DBControls.h"
#include "report/Benutzertabelle.h"
#include "report/WertTabellen.h"
#include "report/ui/EditorDokument.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Gives six made-up labels for a row kind and sets heading to the title of the first column. A
// kind without a case of its own gets an empty heading and "Zeile 1" to "Zeile 6", so the preview
// still has rows.
QStringList TfrmTabellenDB::SampleRows(int rowKind, QString& heading)
{
    QStringList rows;
    auto numbered = [&](const char* base) {
        for (int i = 1; i <= 6; ++i)
            rows << S(base) + QLatin1Char(' ') + QString::number(i);
    };
    switch (rowKind) {
    case tzVarianten:
        heading = S("Maßnahme");
        // The base case counts as one of the six rows, so five variants follow it, against six in
        // the next case.
        rows << S("Stammdaten");
        for (int i = 1; i <= 5; ++i)
            rows << QStringLiteral("Variante %1").arg(i);
        break;
    case tzVariantenOhneStamm: heading = S("Maßnahme"); numbered("Variante"); break;
    case tzEnergietraeger:
    case tzVerbrauch: heading = S("Energieträger"); numbered("Energieträger"); break;
    case tzMonate: heading = S("Monat"); rows = MonatsNamen().mid(0, 6); break;
    case tzBauteile:
    case tzGeaenderteBauteile: heading = S("Bauteil"); numbered("Bauteil"); break;
    case tzFenster:
    case tzGeaenderteFenster: heading = S("Fenster"); numbered("Fenster"); break;
    case tzZonen: heading = S("Zone"); numbered("Zone"); break;
    case tzMaterialien: heading = S("GWP"); numbered("Prozess"); break;
    default: heading.clear(); numbered("Zeile"); break;
    }
    return rows;
}

// Creates and binds the controls first, connects the signals after that and ends with rowChanged.
// rowChanged and UpdateValueBoxes use the stored pointers without a null check, so these must be
// set before the first refresh.
TfrmTabellenDB::TfrmTabellenDB(QWidget* parent, TData& data)
    : TKatalogFenster(parent, data, data.TabellenTabelle, "frmTabellenDB", "Datenbank Tabellen"),
      m_werteSource(&data.TabellenWerteTabelle)
{
    StandardTabelle = &data.StandardTabellenTabelle;
    // Qt deletes the window on closing, so it has to be created with new, and pointers to it
    // dangle afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    m_abschnitt = S("TabllenDB");
    m_suche = {S("Tabelle:"), S("Bezeichnung"), {}, {}, {}, {}};
    m_postenBeimVerlassen = true;
    auto* layout = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(NeuerNavigator("DBNavigator1"));
    QPushButton* buttons[3];
    const char* const captions[] = {"Suchen", "Kopieren", "Standard"};
    const char* const names[] = {"btnSuchen", "btnKopieren", "btnStandard"};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = Knopf(names[i], captions[i]);
        bar->addWidget(buttons[i]);
    }
    m_standard = buttons[2];
    // The maker's maintenance of the shipped rows: only with the debug switch.
    m_standardSichern = Knopf("btnStandardSichern", "Standard sichern");
    // Visibility is settled here; rowChanged changes just the enabled state, so without the switch
    // the button stays hidden on shipped rows too.
    m_standardSichern->setVisible(Settings().SwitchDebug());
    bar->addWidget(m_standardSichern);
    bar->addStretch();
    layout->addLayout(bar);

    auto* form = new QGridLayout;
    int row = 0;
    auto edit = [&](const char* field, const char* caption, const char* name) {
        form->addWidget(new QLabel(S(caption), this), row, 0);
        auto* e = new TDBEdit(this);
        e->setObjectName(S(name));
        e->Bind(&m_source, S(field));
        form->addWidget(e, row++, 1, 1, 3);
        return e;
    };
    m_bezeichnung = edit("Bezeichnung", "Bezeichnung", "dbedtBezeichnung");
    m_ueberschrift = edit("Ueberschrift", "Überschrift", "dbedtUeberschrift");
    TDBEdit* ueberschrift2 = edit("Ueberschrift2", "Überschrift 2", "dbedtUeberschrift2");
    form->addWidget(new QLabel(S("Inhalt Spalte"), this), row, 0);
    m_zeilen = new TDBComboBox(this);
    m_zeilen->setObjectName(S("dbcbColumn1"));
    // The index k is stored in Column1 and returned by rowKind, so reordering the kinds would
    // change the meaning of rows already saved.
    for (int k = 0; k < TabellenZeilenArten; ++k)
        m_zeilen->AddItem(TabellenZeilenName(k), k);
    m_zeilen->Bind(&m_source, S("Column1"));
    form->addWidget(m_zeilen, row, 1);
    form->addWidget(NeueUpdateSperre(this, "DBCheckBox10"), row++, 3);
    form->addWidget(new QLabel(S("Sortierung nach Spalte"), this), row, 0);
    auto* sort = new TDBComboBox(this);
    sort->setObjectName(S("dbcbSortColumn"));
    // The list offers columns 1 to 7; BuildPreview uses 0, which is not offered, to switch sorting
    // off.
    for (int i = 1; i <= 7; ++i)
        sort->AddItem(QString::number(i), i);
    sort->Bind(&m_source, S("SortColumn"));
    form->addWidget(sort, row, 1);
    auto* order = new TDBComboBox(this);
    order->setObjectName(S("dbcbSortOrder"));
    order->AddItem(S("aufsteigend"), 0);
    order->AddItem(S("absteigend"), 1);
    order->Bind(&m_source, S("SortOrder"));
    form->addWidget(order, row++, 2);
    layout->addLayout(form);

    auto* cols = new QGroupBox(S("Spalten"), this);
    auto* cl = new QGridLayout(cols);
    const char* heads[] = {"Wert", "Ausrichtung", "Breite [cm]", "Summe", "Fn. 1", "Fn. 2", "Fn. 3"};
    for (int c = 0; c < 7; ++c)
        cl->addWidget(new QLabel(S(heads[c]), cols), 0, c + 1);
    std::vector<QWidget*> changers;
    auto ori = [&](int n) {
        auto* o = new TDBComboBox(cols);
        o->setObjectName(QStringLiteral("dbcbOri%1").arg(n));
        o->AddItem(S("Links"), 0);
        o->AddItem(S("Mitte"), 1);
        o->AddItem(S("Rechts"), 2);
        o->Bind(&m_source, QStringLiteral("Ori%1").arg(n));
        return o;
    };
    // The first column holds the row labels, whose content follows from the row kind chosen above,
    // so it gets an alignment but no value box, width, sum or footnote marks.
    cl->addWidget(new QLabel(S("Spalte 1"), cols), 1, 0);
    TDBComboBox* ori1 = ori(1);
    cl->addWidget(ori1, 1, 2);
    changers.push_back(ori1);
    for (int n = 2; n <= 7; ++n) {
        const int r = n;
        cl->addWidget(new QLabel(QStringLiteral("Spalte %1").arg(n), cols), r, 0);
        auto* box = new TDBLookupComboBox(cols);
        box->setObjectName(QStringLiteral("dblcbColumn%1").arg(n));
        // The six boxes share one list source, so a single filter on the value table narrows them
        // together.
        box->SetListSource(&m_werteSource);
        box->SetKeyField(S("Wert"));
        box->SetListField(S("Bezeichnung"));
        box->Bind(&m_source, QStringLiteral("Column%1").arg(n));
        // The column number is the index; slots 0 and 1 of the array stay null, so a loop over it
        // must begin at 2.
        m_werte[std::size_t(n)] = box;
        cl->addWidget(box, r, 1);
        connect(box, &QComboBox::activated, this, [this] { postAndPreview(); });
        TDBComboBox* o = ori(n);
        cl->addWidget(o, r, 2);
        changers.push_back(o);
        auto* w = new TDBEdit(cols);
        w->setObjectName(QStringLiteral("dbedtWidth%1").arg(n));
        w->Bind(&m_source, QStringLiteral("Width%1").arg(n));
        w->SetDecimals(2);
        cl->addWidget(w, r, 3);
        connect(w, &QLineEdit::editingFinished, this, [this] { postAndPreview(); });
        auto* sum = new TDBCheckBox(QString(), cols);
        sum->setObjectName(QStringLiteral("dbcbSum%1").arg(n));
        sum->Bind(&m_source, QStringLiteral("Sum%1").arg(n));
        cl->addWidget(sum, r, 4);
        changers.push_back(sum);
        for (int f = 1; f <= 3; ++f) {
            auto* fb = new TDBCheckBox(QString(), cols);
            fb->setObjectName(QStringLiteral("dbcbF%1%2").arg(f).arg(n));
            // Footnote first, then column: f = 2 and n = 5 bind the field "F25", the mark of
            // footnote 2 at column 5.
            fb->Bind(&m_source, QStringLiteral("F%1%2").arg(f).arg(n));
            cl->addWidget(fb, r, 4 + f);
            changers.push_back(fb);
        }
    }
    cl->setColumnStretch(1, 1);
    layout->addWidget(cols);

    auto* foot = new QGridLayout;
    std::vector<TDBEdit*> texts{ueberschrift2, m_ueberschrift};
    for (int f = 1; f <= 3; ++f) {
        foot->addWidget(new QLabel(QStringLiteral("Fußzeile %1").arg(f), this), f - 1, 0);
        auto* e = new TDBEdit(this);
        e->setObjectName(QStringLiteral("dbedtFooter%1").arg(f));
        e->Bind(&m_source, QStringLiteral("Footer%1").arg(f));
        foot->addWidget(e, f - 1, 1);
        texts.push_back(e);
    }
    layout->addLayout(foot);

    auto* flags = new QGridLayout;
    Schalter(flags, "SValid", "Tabelle gilt für Stammdaten", "dbcbSValid", 0, 0);
    Schalter(flags, "VValid", "Tabelle gilt für Varianten", "dbcbVValid", 0, 1);
    Schalter(flags, "18599Valid", "Tabelle gilt für NWG DIN 18599", "dbcbnwg18599", 1, 0);
    Schalter(flags, "WG18599Valid", "Tabelle gilt für WG DIN 18599", "dbcbwg18599", 1, 1);
    Schalter(flags, "Headline", "Tabelle im Inhaltsverzeichnis aufnehmen", "DBCheckBox1", 2, 0);
    layout->addLayout(flags);

    layout->addWidget(new QLabel(S("Vorschau"), this));
    m_view = new QTextBrowser(this);
    m_view->setObjectName(S("WPRichTextPreview"));
    m_view->setReadOnly(true);
    m_view->setMinimumHeight(260);
    layout->addWidget(m_view, 1);

    connect(buttons[0], &QPushButton::clicked, this, &TfrmTabellenDB::btnSuchenClick);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmTabellenDB::btnKopierenClick);
    connect(buttons[2], &QPushButton::clicked, this, &TfrmTabellenDB::btnStandardClick);
    connect(m_standardSichern, &QPushButton::clicked, this, &TfrmTabellenDB::btnStandardSichernClick);
    connect(m_zeilen, &QComboBox::activated, this, [this] {
        UpdateValueBoxes();
        postAndPreview();
    });
    for (QWidget* w : changers) {
        // clicked and activated report the user's action, not a value set by code, so showing
        // another row in the controls does not post it.
        if (auto* c = qobject_cast<QCheckBox*>(w))
            connect(c, &QCheckBox::clicked, this, [this] { postAndPreview(); });
        else if (auto* b = qobject_cast<QComboBox*>(w))
            connect(b, &QComboBox::activated, this, [this] { postAndPreview(); });
    }
    for (TDBEdit* e : texts)
        connect(e, &QLineEdit::editingFinished, this, [this] {
            // The edit state is tested first, so leaving an empty title without having changed the
            // row writes nothing.
            TryDataAction([this] {
                // A heading entered first takes the name as the table's title.
                if (Bearbeitet() && m_table.FieldByName(S("Ueberschrift")).AsString().isEmpty())
                    m_table.FieldByName(S("Ueberschrift")).SetAsString(m_table.FieldByName(S("Bezeichnung")).AsString());
            });
            postAndPreview();
        });
    connect(m_bezeichnung, &QLineEdit::editingFinished, this, &TfrmTabellenDB::checkName);
    connect(&m_source, &TDataSource::afterScroll, this, &TfrmTabellenDB::rowChanged);
    connect(&m_source, &TDataSource::dataSetChanged, this, &TfrmTabellenDB::rowChanged);

    PlatzWiederherstellen(820, 900);
    rowChanged();
}

// Within a destructor the call reaches this class's own Loslassen. It touches m_data, which must
// therefore outlive the window; with the filter left on, later users of the value table would miss
// rows.
TfrmTabellenDB::~TfrmTabellenDB() { Loslassen(); }

void TfrmTabellenDB::Loslassen() { m_data.TabellenWerteTabelle.SetFilterPredicate({}); }

bool TfrmTabellenDB::PostenErlaubt() const
{
    return TabellenNameErlaubt(m_table.FieldByName(S("Bezeichnung")).AsString());
}

// Gives -1 when there is no current row or its Column1 is null; BuildPreview takes a negative kind
// as nothing to show.
int TfrmTabellenDB::rowKind() const
{
    if (!HatZeile() || m_table.FieldByName(S("Column1")).IsNull())
        return -1;
    return int(m_table.FieldByName(S("Column1")).AsInteger());
}

// A shipped row has its name, title and row kind locked and the two standard buttons enabled; for
// other rows it is the reverse.
void TfrmTabellenDB::rowChanged()
{
    if (m_noDataChange)
        return;
    const bool fix = Mitgeliefert();
    for (QWidget* w : std::initializer_list<QWidget*>{m_bezeichnung, m_ueberschrift, m_zeilen})
        w->setEnabled(!fix);
    m_standard->setEnabled(fix);
    m_standardSichern->setEnabled(fix);
    m_lastName = HatZeile() ? m_table.FieldByName(S("Bezeichnung")).AsString() : QString();
    UpdateValueBoxes();
    BuildPreview();
}

// An allowed name becomes the one to fall back to. A refused one, such as "A=B", is reported and
// the field set back to m_lastName.
void TfrmTabellenDB::checkName()
{
    if (!HatZeile())
        return;
    const QString name = m_table.FieldByName(S("Bezeichnung")).AsString();
    if (TabellenNameErlaubt(name)) {
        m_lastName = name;
        return;
    }
    // "=" breaks the report selection's "name=value" lines, "[" and "]" the placeholders.
    ShowError(S("Der Name einer Tabelle darf die Zeichen \"=\", \"[\" und \"]\" nicht enthalten."));
    TryDataAction([this] {
        if (!Bearbeitet())
            m_table.Edit();
        m_table.FieldByName(S("Bezeichnung")).SetAsString(m_lastName);
    });
}

// Offers the values whose flag field for the current row kind is true; a kind with an empty flag
// name gets the whole list.
void TfrmTabellenDB::UpdateValueBoxes()
{
    const QString flag = TabellenZeilenFlag(rowKind());
    // flag is captured by value because the predicate stays on the table after this method has
    // returned.
    if (!flag.isEmpty())
        m_data.TabellenWerteTabelle.SetFilterPredicate([flag](const TRowRef& r) { return r.Value(flag).toBool(); });
    else
        m_data.TabellenWerteTabelle.SetFilterPredicate({});
    for (int n = 2; n <= 7; ++n)
        m_werte[std::size_t(n)]->RefreshList();
}

// Posting comes before drawing, through the same step that runs when the window loses the focus.
void TfrmTabellenDB::postAndPreview()
{
    FormDeactivate();
    BuildPreview();
}

// The view is cleared before the kind is tested, so a missing row or kind leaves it empty instead
// of showing the previous template.
void TfrmTabellenDB::BuildPreview()
{
    m_view->clear();
    const int kind = rowKind();
    if (kind < 0)
        return;
    TTabellenVorlage t = TTabellenVorlage::FromRow(m_table);
    t.SortColumn = 0;  // the samples keep their order
    QString heading;
    TTabellenInhalt inhalt;
    inhalt.Zeilen = SampleRows(kind, heading);
    for (int n = 2; n <= t.Spalten(); ++n) {
        QVariantList column;
        // A column without a value still adds its empty list, which keeps the positions aligned:
        // Werte[0] belongs to column 2, Werte[1] to column 3.
        if (t.Column[n] > 0 && t.Column[n] != TabellenLeerWert)
            for (int j = 0; j < inhalt.Zeilen.size(); ++j)
                column << 123.456;
        inhalt.Werte << column;
    }
    try {
        // The sample document is created at the first preview and kept for later ones; inside the
        // try, a failure derived from EBaseException becomes a message.
        if (!m_probe) {
            m_probe = std::make_unique<TProjektDokument>(prjWG, AppPaths().TempDir, QString());
        }
        TfrmAusgabe a(amVorschau, *m_probe, QString(), QString(), outWP, 0);
        a.Doc.page.left = a.Doc.page.right = TfrmAusgabe::CMtoTWIPS(2);
        // The sum row of the samples: six times the sample value less a rounding the user sees.
        WriteBenutzertabelle(a, t, m_data.TabellenWerteTabelle, inhalt, 0, QLatin1Char('.'), heading, 1111.104);
        StoryToText(a.Doc, dsBody, *m_view->document());
    } catch (const EBaseException& e) {
        ShowError(e.Message());
    }
}

void TfrmTabellenDB::btnKopierenClick()
{
    KopieOhneFix();
    rowChanged();
}

void TfrmTabellenDB::btnStandardClick()
{
    StandardZurueckholen();
    rowChanged();
}

void TfrmTabellenDB::btnStandardSichernClick()
{
    // The button is disabled for other rows, but the method is public and can be called directly,
    // so the condition is tested again.
    if (!Mitgeliefert())
        return;
    TryDataAction([this] { m_data.StandardSichern(m_table); });
    rowChanged();
}

void TfrmTabellenDB::changeEvent(QEvent* event)
{
    // The value table is shared, so its filter may have been replaced while another window was
    // active; rowChanged puts this window's filter back.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        rowChanged();
    TKatalogFenster::changeEvent(event);
}
