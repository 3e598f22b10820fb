/*
 * Gives catalogue windows their common parts: controls bound to one table, a grid with footer,
 * search, print, copying and posting. The builder methods connect their control to the window's
 * one data source, so grid, edits and navigator follow the same current row. Edits reach the table
 * through these controls and are posted when the window loses focus or closes, or at once for the
 * update lock. Table actions that can fail run inside TryDataAction. Layout and placement are
 * restored only after the grid and the settings names are set, and FormClose saves them again.
 */
#include "model/ui/KatalogFenster.h"

#include "model/datenmodul.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/FormPlacement.h"
#include "platform/widgets/PrintPreview.h"
#include "platform/widgets/ui/LexSuch.h"
#include "platform/widgets/ui/LexTree.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Decodes as UTF-8, so umlauts and ß in the captions survive.
QString S(const char* text) { return QString::fromUtf8(text); }

// Derives an object name from a column name by dropping spaces, dots and parentheses: "Preis
// (ct.)" becomes "dbedtPreisct". Columns that differ only in these characters get the same name,
// so one of them needs an explicit name.
QString editName(const QString& field)
{
    QString name = field;
    name.remove(QLatin1Char(' ')).remove(QLatin1Char('.')).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    return QStringLiteral("dbedt") + name;
}

}  // namespace

// The window works directly on the caller's module, so the module must outlive it. The title also
// serves as the heading of the print preview.
template <class TFenster>
TKatalogFenster<TFenster>::TKatalogFenster(QWidget* owner, TData& data, TMemTable& table, const char* name,
                                           const char* titel)
    : TFenster(owner, Qt::Window), m_data(data), m_table(table), m_source(&table), m_druckTitel(S(titel))
{
    this->setObjectName(S(name));
    this->setWindowTitle(S(titel));
}

// The base class deletes the child controls only after the members here are gone, so a late signal
// would run a lambda on destroyed members. That is why the connections are cut first.
template <class TFenster>
TKatalogFenster<TFenster>::~TKatalogFenster()
{
    // The controls tell of their last changes while they go; the window no longer listens.
    for (QObject* o : this->template findChildren<QObject*>())
        QObject::disconnect(o, nullptr, this, nullptr);
    // The data source is a member and not one of the child controls the loop visits, so it is
    // disconnected separately.
    QObject::disconnect(&m_source, nullptr, this, nullptr);
}

template <class TFenster>
QPushButton* TKatalogFenster<TFenster>::Knopf(const char* name, const char* caption, QWidget* parent)
{
    auto* b = new QPushButton(S(caption), parent ? parent : this);
    b->setObjectName(S(name));
    return b;
}

// With auswahl the window offers OK and Abbruch; without it both stay in the layout but hidden,
// and a close button takes their place. That button goes through close(), so closeEvent and with
// it FormClose still run.
template <class TFenster>
void TKatalogFenster<TFenster>::Schlussknoepfe(QHBoxLayout* bar, QPushButton* ok, QPushButton* abbruch, bool auswahl)
{
    bar->addStretch();
    bar->addWidget(ok);
    bar->addWidget(abbruch);
    ok->setVisible(auswahl);
    abbruch->setVisible(auswahl);
    if (auswahl)
        return;
    QPushButton* schliessen = Knopf("btnSchliessen", "Schließen");
    QObject::connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    bar->addWidget(schliessen);
}

template <class TFenster>
TDBNavigator* TKatalogFenster<TFenster>::NeuerNavigator(const char* name,
                                                        std::initializer_list<TDBNavigator::TButton> verborgen)
{
    m_navigator = new TDBNavigator(this);
    m_navigator->setObjectName(S(name));
    m_navigator->SetDataSource(&m_source);
    // Button may return null for a button the navigator does not have; such entries are skipped.
    for (TDBNavigator::TButton b : verborgen)
        if (QToolButton* button = m_navigator->Button(b))
            button->setVisible(false);
    return m_navigator;
}

// The grid is for choosing a row; values are changed through the bound fields. It is remembered
// for printing and for its layout, so both do nothing until this has been called.
template <class TFenster>
TDBGrid* TKatalogFenster<TFenster>::NeueListe(QWidget* parent, const char* name, const QVector<TGridColumn>& spalten)
{
    m_grid = new TDBGrid(parent);
    m_grid->setObjectName(S(name));
    m_grid->SetColumns(spalten);
    m_grid->SetReadOnly(true);
    m_grid->SetDataSource(&m_source);
    return m_grid;
}

template <class TFenster>
QLabel* TKatalogFenster<TFenster>::NeueFusszeile(QWidget* parent, const char* name, std::function<QString(int)> text)
{
    m_footer = new QLabel(parent);
    m_footer->setObjectName(S(name));
    m_footerText = std::move(text);
    // Both signals are needed because row count and table state can change independently; the
    // direct call below fills the label for a table that is already open.
    QObject::connect(&m_source, &TDataSource::dataSetChanged, this, [this] { FusszeileZeigen(); });
    QObject::connect(&m_source, &TDataSource::stateChanged, this, [this] { FusszeileZeigen(); });
    FusszeileZeigen();
    return m_footer;
}

// A closed table counts as 0 rows, so RecordCount is asked only of an open one.
template <class TFenster>
void TKatalogFenster<TFenster>::FusszeileZeigen()
{
    if (m_footer && m_footerText)
        m_footer->setText(m_footerText(m_table.Active() ? m_table.RecordCount() : 0));
}

template <class TFenster>
void TKatalogFenster<TFenster>::ListeWiederherstellen()
{
    if (m_grid && !m_layoutDatei.isEmpty())
        m_grid->RestoreLayout(m_layoutDatei);
}

template <class TFenster>
void TKatalogFenster<TFenster>::PlatzWiederherstellen(int breite, int hoehe)
{
    // The default size comes first, so that a stored placement can override it.
    this->resize(breite, hoehe);
    if (!m_abschnitt.isEmpty())
        RestoreFormPlacement(*this, m_abschnitt);
}

template <class TFenster>
TDBEdit* TKatalogFenster<TFenster>::NeuesFeld(QWidget* parent, const char* field, const char* name)
{
    auto* e = new TDBEdit(parent);
    // Without a name the object name is derived from the column.
    e->setObjectName(name ? S(name) : editName(S(field)));
    e->Bind(&m_source, S(field));
    return e;
}

template <class TFenster>
TDBEdit* TKatalogFenster<TFenster>::Feld(QFormLayout* form, const char* field, const char* caption, const char* name,
                                         int decimals)
{
    TDBEdit* e = NeuesFeld(form->parentWidget(), field, name);
    // A negative value leaves the edit's own number format alone; 0 is a real setting and means no
    // decimals.
    if (decimals >= 0)
        e->SetDecimals(decimals);
    form->addRow(S(caption), e);
    return e;
}

template <class TFenster>
TDBCheckBox* TKatalogFenster<TFenster>::Schalter(QFormLayout* form, const char* field, const char* caption,
                                                 const char* name)
{
    auto* box = new TDBCheckBox(S(caption), form->parentWidget());
    box->setObjectName(S(name));
    box->Bind(&m_source, S(field));
    form->addRow(box);
    return box;
}

template <class TFenster>
TDBCheckBox* TKatalogFenster<TFenster>::Schalter(QGridLayout* grid, const char* field, const char* caption,
                                                 const char* name, int row, int column)
{
    auto* box = new TDBCheckBox(S(caption), this);
    box->setObjectName(S(name));
    box->Bind(&m_source, S(field));
    grid->addWidget(box, row, column);
    return box;
}

template <class TFenster>
TDBComboBox* TKatalogFenster<TFenster>::Auswahl(QFormLayout* form, const char* field, const char* caption,
                                                const char* name, const QVector<QPair<QVariant, QString>>& items)
{
    auto* c = new TDBComboBox(form->parentWidget());
    c->setObjectName(S(name));
    // The entries are added before binding, so the list is complete when the field's value is
    // first looked up in it.
    for (const auto& [value, text] : items)
        c->AddItem(text, value);
    c->Bind(&m_source, S(field));
    form->addRow(S(caption), c);
    return c;
}

template <class TFenster>
TDBMemo* TKatalogFenster<TFenster>::Notiz(QFormLayout* form, const char* field, const char* caption, const char* name)
{
    auto* memo = new TDBMemo(form->parentWidget());
    memo->setObjectName(S(name));
    memo->Bind(&m_source, S(field));
    form->addRow(S(caption), memo);
    return memo;
}

template <class TFenster>
TDBCheckBox* TKatalogFenster<TFenster>::NeueUpdateSperre(QWidget* parent, const char* name)
{
    auto* box = new TDBCheckBox(S("Update sperren"), parent);
    box->setObjectName(S(name));
    box->Bind(&m_source, QStringLiteral("Update"));
    box->SetValues(1, 0);
    // clicked comes only from the user, not from setChecked, so scrolling to another row does not
    // trigger a post.
    QObject::connect(box, &QCheckBox::clicked, this, [this] { DBCheckBox10Click(); });
    return box;
}

// Puts a handler before the table's own BeforeInsert and calls the old one first; if that raises,
// the focus stays where it was. Call it at most once per window: a second call would store this
// handler as the old one, and it would then call itself endlessly. FormClose puts the old handler
// back.
template <class TFenster>
void TKatalogFenster<TFenster>::FokusBeimEinfuegen(QWidget* edit)
{
    m_oldBeforeInsert = m_table.Events.BeforeInsert;
    m_fokusBeimEinfuegen = true;
    m_table.Events.BeforeInsert = [this, edit](TMemTable& t) {
        if (m_oldBeforeInsert)
            m_oldBeforeInsert(t);
        edit->setFocus();
    };
}

template <class TFenster>
bool TKatalogFenster<TFenster>::Bearbeitet() const
{
    return m_table.State() == dsEdit || m_table.State() == dsInsert;
}

template <class TFenster>
bool TKatalogFenster<TFenster>::HatZeile() const
{
    return m_table.Active() && !m_table.IsEmpty();
}

// Without a current row the answer is false, and Fix is not read.
template <class TFenster>
bool TKatalogFenster<TFenster>::Mitgeliefert() const
{
    return HatZeile() && m_table.FieldByName(QStringLiteral("Fix")).AsBoolean();
}

template <class TFenster>
bool TKatalogFenster<TFenster>::KopieAnlegen(bool copySuffix, bool newGUID, const QString& nameFeld)
{
    // The name is read before copying, while the cursor is still on the original: from "Beton" the
    // search afterwards is for "Beton (Kopie)". An empty nameFeld skips the search.
    const QString name =
        nameFeld.isEmpty() ? QString() : m_table.FieldByName(nameFeld).AsString() + QStringLiteral(" (Kopie)");
    if (TryDataAction([&] { m_data.DoubleRecord(&m_table, copySuffix, newGUID); })) {
        if (!nameFeld.isEmpty())
            m_table.Locate(nameFeld, name);
        return true;
    }
    // A failed copy can leave the table in insert state; cancelling drops the half-made row.
    if (m_table.State() == dsInsert)
        m_table.Cancel();
    return false;
}

// The copy takes over Fix from a shipped row, which would protect it like the original, so the
// mark is cleared in a second post. If copying raises, the lambda ends before that step and the
// original keeps its mark.
template <class TFenster>
void TKatalogFenster<TFenster>::KopieOhneFix()
{
    TryDataAction([this] {
        m_data.DoubleRecord(&m_table, true, false);
        if (m_table.FieldByName(QStringLiteral("Fix")).AsBoolean()) {
            m_table.Edit();
            m_table.FieldByName(QStringLiteral("Fix")).SetAsBoolean(false);
            m_table.Post();
        }
    });
}

// Overwrites the current row with the standard row of the same Bezeichnung. Open changes are
// posted first, so the name searched for is the one just entered; a renamed row finds no match and
// stays as it is. Mode "E" makes CopyRecord edit the current row instead of appending one.
template <class TFenster>
void TKatalogFenster<TFenster>::StandardZurueckholen()
{
    TryDataAction([this] {
        if (Bearbeitet())
            m_table.Post();
        if (!StandardTabelle || !StandardTabelle->Active())
            return;
        const QString name = m_table.FieldByName(QStringLiteral("Bezeichnung")).AsString();
        if (!StandardTabelle->Locate(QStringLiteral("Bezeichnung"), name))
            return;
        CopyRecord(StandardTabelle, &m_table, false, QStringLiteral("E"));
    });
}

template <class TFenster>
void TKatalogFenster<TFenster>::btnSuchenClick()
{
    // Without categories or a tree builder the plain search dialog is used. Otherwise the tree
    // opens, and a tree builder takes precedence over the categories.
    if (!m_suche.Kategorien && !m_suche.Baum) {
        TfrmLexSuch search(this);
        search.LexikonTabelle = &m_table;
        search.LexikonFeld = m_suche.SuchFeld;
        search.EintragLabel->setText(m_suche.Titel);
        search.exec();
        return;
    }
    if (!m_table.Active())
        return;
    TfrmLexTree tree(this);
    tree.setWindowTitle(m_suche.Titel);
    if (m_suche.Baum) {
        m_suche.Baum(tree);
        tree.exec();
        return;
    }
    tree.RootStrings = m_suche.Kategorien();
    tree.InputDataSet = &m_table;
    tree.RootFieldName = m_suche.KategorieFeld;
    tree.SearchFieldName = m_suche.SuchFeld;
    tree.DisplayFieldName = m_suche.AnzeigeFeld;
    if (!m_suche.AnzeigeKopf.isEmpty())
        tree.DisplayHeaderName = m_suche.AnzeigeKopf;
    tree.exec();
}

template <class TFenster>
void TKatalogFenster<TFenster>::btnDruckenClick()
{
    if (m_grid)
        ShowPrintPreview(this, *m_grid, m_druckTitel);
}

template <class TFenster>
void TKatalogFenster<TFenster>::FormDeactivate()
{
    TryDataAction([this] {
        // PostenErlaubt can hold the post back; the row then stays in edit state.
        if (Bearbeitet() && PostenErlaubt())
            m_table.Post();
    });
}

// Posts a click on the update lock at once and without the user-change stamp. With the stamp,
// clearing the box would write 0 and the post would set bit value 1 again. The state is checked
// before detaching, so no detached stamp is left over for a later, unrelated post.
template <class TFenster>
void TKatalogFenster<TFenster>::DBCheckBox10Click()
{
    TryDataAction([this] {
        if (!Bearbeitet())
            return;
        m_data.DetachBeforePost(m_table);
        m_table.Post();
    });
}

template <class TFenster>
void TKatalogFenster<TFenster>::FormClose()
{
    if (m_geschlossen)
        return;
    // Set before the work starts, so a second call, even one made from the steps below, returns at
    // once.
    m_geschlossen = true;
    // Pending changes are taken over while the window is still attached to the table; only then
    // are the handler and the rest released.
    AenderungenUebernehmen();
    if (m_fokusBeimEinfuegen)
        m_table.Events.BeforeInsert = m_oldBeforeInsert;
    Loslassen();
    if (m_grid && !m_layoutDatei.isEmpty())
        m_grid->SaveLayout(m_layoutDatei);
    if (!m_abschnitt.isEmpty())
        SaveFormPlacement(*this, m_abschnitt);
}

template <class TFenster>
void TKatalogFenster<TFenster>::closeEvent(QCloseEvent* event)
{
    FormClose();
    TFenster::closeEvent(event);
}

template <class TFenster>
void TKatalogFenster<TFenster>::changeEvent(QEvent* event)
{
    // ActivationChange arrives on gaining and on losing activation, and only the loss may post.
    // Opening another window on top counts as a loss too.
    if (m_postenBeimVerlassen && event->type() == QEvent::ActivationChange && !this->isActiveWindow())
        FormDeactivate();
    TFenster::changeEvent(event);
}

// The member definitions live in this source file, so other files can link only the bases
// instantiated here; a further base class needs its own line.
template class TKatalogFenster<QWidget>;
template class TKatalogFenster<QDialog>;
