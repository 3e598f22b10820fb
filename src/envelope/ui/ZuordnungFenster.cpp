#include "envelope/ui/ZuordnungFenster.h"

#include "platform/widgets/DBGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QWidget* listPanel(QWidget* parent, const QString& title, TDBGrid*& grid, TDataSource& source)
{
    auto* panel = new QWidget(parent);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(title, panel));
    grid = new TDBGrid(panel);
    grid->SetColumns({{QStringLiteral("Bauteilname"), QStringLiteral("Bezeichnung"), -1, false},
                      {QStringLiteral("Flaeche"), QString::fromUtf8("Fläche [m²]"), 2, false}});
    grid->SetReadOnly(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->SetDataSource(&source);
    layout->addWidget(grid, 1);
    return panel;
}

QToolButton* arrowButton(QWidget* parent, Qt::ArrowType arrow, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setArrowType(arrow);
    b->setToolTip(hint);
    // The button must leave the focus in the list it acts on.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

TfrmZuordnungFenster::TfrmZuordnungFenster(QWidget* owner, TMemTable& fenster, int elementID)
    : QDialog(owner), m_elementID(elementID), m_available(QStringLiteral("VerfuegbareFenster")),
      m_assigned(QStringLiteral("ZugeordneteFenster"))
{
    setWindowTitle(QStringLiteral("Zum Bauteil zugeordnete Fenster"));
    for (TMemTable* t : {&m_available, &m_assigned}) {
        t->AttachTo(fenster);
        t->Open();
        t->SetReadOnly(false);
    }
    m_available.SetFilterText(QStringLiteral("BauteilNr IS NULL"));
    m_available.SetFiltered(true);
    m_assigned.SetFilterText(QStringLiteral("BauteilNr=") + QString::number(elementID));
    m_assigned.SetFiltered(true);
    m_availableSource.SetDataSet(&m_available);
    m_assignedSource.SetDataSet(&m_assigned);

    auto* lists = new QHBoxLayout;
    lists->addWidget(listPanel(this, QString::fromUtf8("verfügbare Fenster"), m_availableGrid, m_availableSource), 1);
    auto* buttons = new QVBoxLayout;
    m_add = arrowButton(this, Qt::RightArrow, QStringLiteral("Fenster dem Bauteil zuordnen"));
    m_remove = arrowButton(this, Qt::LeftArrow, QStringLiteral("Zuordnung des Fensters aufheben"));
    buttons->addStretch();
    buttons->addWidget(m_add);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    lists->addLayout(buttons, 0);
    lists->addWidget(listPanel(this, QStringLiteral("zugeordnete Fenster"), m_assignedGrid, m_assignedSource), 1);
    connect(m_add, &QToolButton::clicked, this, &TfrmZuordnungFenster::AddClick);
    connect(m_remove, &QToolButton::clicked, this, &TfrmZuordnungFenster::RemoveClick);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
    resize(640, 360);
}

TfrmZuordnungFenster::~TfrmZuordnungFenster()
{
    m_availableGrid->SetDataSource(nullptr);
    m_assignedGrid->SetDataSource(nullptr);
    m_availableSource.SetDataSet(nullptr);
    m_assignedSource.SetDataSet(nullptr);
    m_available.Close();
    m_assigned.Close();
}

void TfrmZuordnungFenster::Assign(TMemTable& from, TDBGrid* grid, const QVariant& bauteilNr)
{
    if (!grid->hasFocus() || from.IsEmpty())
        return;
    const TField* name = from.FindField(QStringLiteral("Bauteilname"));
    if (!name || name->AsString().isEmpty())
        return;
    from.Edit();
    from.FieldByName(QStringLiteral("BauteilNr")).SetValue(bauteilNr);
    from.Post();
    m_changed = true;
    RefreshLists();
}

void TfrmZuordnungFenster::AddClick() { Assign(m_available, m_availableGrid, m_elementID); }
void TfrmZuordnungFenster::RemoveClick() { Assign(m_assigned, m_assignedGrid, QVariant()); }

void TfrmZuordnungFenster::RefreshLists()
{
    // A row that left a filter's rows is dropped from that list; the other list shows it.
    for (TMemTable* t : {&m_available, &m_assigned}) {
        t->SetFiltered(false);
        t->SetFiltered(true);
    }
}
