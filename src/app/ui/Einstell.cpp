#include "app/ui/Einstell.h"

#include "app/ui/Stammdaten.h"

#include "app/Einstell.h"
#include "platform/os/AppPaths.h"
#include "platform/os/Errors.h"
#include "platform/os/Prompt.h"
#include "platform/os/SettingsStore.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kFormSection = QStringLiteral("EinstellungenForm");

// Colours are stored as 0xBBGGRR.
QColor fromStored(int v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
int toStored(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

void paintSwatch(QToolButton* button, int stored)
{
    const QColor c = fromStored(stored);
    button->setText(c.name(QColor::HexRgb).toUpper());
    button->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; color: %2; }")
                              .arg(c.name(), c.lightness() < 128 ? QStringLiteral("white") : QStringLiteral("black")));
}

// A text row with a button that picks a folder or a file.
class TPathEditor : public QWidget {
public:
    TPathEditor(bool folder, QWidget* parent, QString filter = QString())
        : QWidget(parent), m_folder(folder), m_filter(std::move(filter))
    {
        edit = new QLineEdit(this);
        auto* button = new QToolButton(this);
        button->setText(QStringLiteral("..."));
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(2);
        l->addWidget(edit, 1);
        l->addWidget(button);
        QObject::connect(button, &QToolButton::clicked, this, [this] { pick(); });
    }
    QLineEdit* edit;

private:
    void pick()
    {
        const QString chosen = m_folder ? QFileDialog::getExistingDirectory(this, QString(), edit->text())
                                        : QFileDialog::getOpenFileName(this, QString(), edit->text(), m_filter);
        if (!chosen.isEmpty())
            edit->setText(chosen);
    }
    bool m_folder;
    QString m_filter;
};

} // namespace

TfrmEinstellungen::TfrmEinstellungen(TEinstellungen& einstellungen, QWidget* parent)
    : QDialog(parent), m_einst(einstellungen)
{
    setObjectName(QStringLiteral("frmEinstellungen"));
    setWindowTitle(QStringLiteral("Programm-Einstellungen"));
    setProperty("HelpKey", QStringLiteral("Einstellungen"));
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    resize(840, 660);

    m_pages = new QTabWidget(this);

    // Settings page.
    m_cxVerticalGrid = new QTreeWidget;
    m_cxVerticalGrid->setObjectName(QStringLiteral("cxVerticalGrid"));
    m_cxVerticalGrid->setColumnCount(2);
    m_cxVerticalGrid->setHeaderHidden(true);
    m_cxVerticalGrid->setRootIsDecorated(true);
    m_cxVerticalGrid->setAlternatingRowColors(true);
    m_cxVerticalGrid->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_cxVerticalGrid->header()->setStretchLastSection(true);
    m_cxVerticalGrid->setColumnWidth(0, 430);
    QHash<QString, QTreeWidgetItem*> categories;
    for (const TSettingRow& r : Settings().Rows()) {
        QTreeWidgetItem*& cat = categories[r.category];
        if (!cat) {
            cat = new QTreeWidgetItem(m_cxVerticalGrid, {r.category});
            cat->setFirstColumnSpanned(true);
            QFont f = cat->font(0);
            f.setBold(true);
            cat->setFont(0, f);
            cat->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        auto* item = new QTreeWidgetItem(cat, {r.caption});
        item->setData(0, Qt::UserRole, r.name);
        QWidget* editor = createEditor(r);
        m_editors.insert(r.id, editor);
        m_cxVerticalGrid->setItemWidget(item, 1, editor);
    }
    m_cxVerticalGrid->expandAll();
    // The values a licensed user supplies are installed in their own window.
    auto* settingsPage = new QWidget;
    auto* settingsLayout = new QVBoxLayout(settingsPage);
    settingsLayout->setContentsMargins(0, 0, 0, 0);
    settingsLayout->addWidget(m_cxVerticalGrid, 1);
    auto* stamm = new QPushButton(QStringLiteral("Standardwerte und Stammdaten…"), settingsPage);
    stamm->setObjectName(QStringLiteral("btnStammdaten"));
    connect(stamm, &QPushButton::clicked, this, [this] { runGuarded([this] { ShowStammdaten(this); }); });
    auto* stammRow = new QHBoxLayout;
    stammRow->addWidget(stamm);
    stammRow->addStretch(1);
    settingsLayout->addLayout(stammRow);
    m_pages->addTab(settingsPage, QStringLiteral("Einstellungen"));

    // Layout page.
    auto* layoutPage = new QWidget;
    m_cxvgLayout = new QTreeWidget(layoutPage);
    m_cxvgLayout->setObjectName(QStringLiteral("cxvgLayout"));
    m_cxvgLayout->setHeaderHidden(true);
    m_cxRowWP = new QTreeWidgetItem(m_cxvgLayout, {QStringLiteral("interner Editor (*.rtf)")});
    m_cxRowOO = new QTreeWidgetItem(m_cxvgLayout, {QStringLiteral("LibreOffice/OpenOffice (*.ott)")});
    for (QTreeWidgetItem* cat : {m_cxRowWP, m_cxRowOO}) {
        QFont f = cat->font(0);
        f.setBold(true);
        cat->setFont(0, f);
    }
    auto* buttons = new QVBoxLayout;
    auto addButton = [&](const char* name, const QString& caption, void (TfrmEinstellungen::*handler)()) {
        auto* b = new QPushButton(caption, layoutPage);
        b->setObjectName(QString::fromLatin1(name));
        if (handler)
            connect(b, &QPushButton::clicked, this, [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
        buttons->addWidget(b);
        return b;
    };
    addButton("btnNewRTF", QStringLiteral("Neues RTF"), &TfrmEinstellungen::btnNewRTFClick);
    addButton("btnNewOTT", QStringLiteral("Neues OTT"), &TfrmEinstellungen::btnNewOTTClick);
    addButton("btnCopy", QStringLiteral("Kopieren"), &TfrmEinstellungen::btnCopyClick);
    addButton("btnDelete", QStringLiteral("Löschen"), &TfrmEinstellungen::btnDeleteClick);
    addButton("btnCurrent", QStringLiteral("Aktuell"), &TfrmEinstellungen::btnCurrentClick);
    // Editing a layout needs the report engine's rich-text editor.
    addButton("btnEdit", QStringLiteral("Bearbeiten..."), nullptr)->setEnabled(false);
    buttons->addStretch(1);
    auto* layoutRow = new QHBoxLayout(layoutPage);
    layoutRow->addWidget(m_cxvgLayout, 1);
    layoutRow->addLayout(buttons);
    m_pages->addTab(layoutPage, QStringLiteral("Seitenlayout"));

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = box->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setText(QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, [this] { runGuarded([this] { btnOKClick(); }); });

    auto* main = new QVBoxLayout(this);
    main->addWidget(m_pages, 1);
    main->addWidget(box);

    // The position only, from the last run.
    const TSettingsStore store(TSettingsStore::UserKey());
    if (store.ValueExists(kFormSection, QStringLiteral("Left"))) {
        const QPoint pos(store.ReadInteger(kFormSection, QStringLiteral("Left"), 0),
                         store.ReadInteger(kFormSection, QStringLiteral("Top"), 0));
        if (QGuiApplication::screenAt(pos))
            move(pos);
    }

    m_einst.ReadAppIniFile();
    m_einst.CheckOfficeInstalled();
    LoadEditors();
}

QWidget* TfrmEinstellungen::createEditor(const TSettingRow& r)
{
    const TSettingRowId id = r.id;
    auto set = [this, id](const QVariant& v) {
        if (!m_loading)
            Settings().SetValue(id, v);
    };
    switch (r.type) {
    case stBoolean: {
        auto* e = new QCheckBox;
        connect(e, &QCheckBox::toggled, this, [set](bool on) { set(on); });
        return e;
    }
    case stChoice: {
        auto* e = new QComboBox;
        e->addItems(r.choices);
        connect(e, &QComboBox::currentTextChanged, this, [set](const QString& t) { set(t); });
        return e;
    }
    case stInteger: {
        auto* e = new QComboBox;
        e->addItems(r.choices);
        connect(e, &QComboBox::currentIndexChanged, this, [set](int i) { set(i); });
        return e;
    }
    case stFolder:
    case stFile: {
        // The certificate form takes only PNG files for its signature and logo.
        const bool png = id == eixEAWSign || id == eixEAWLogo;
        auto* e = new TPathEditor(r.type == stFolder, nullptr,
                                  png ? QStringLiteral("PNG-Grafik (*.png)")
                                      : QStringLiteral("Grafikdateien (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Alle Dateien (*)"));
        connect(e->edit, &QLineEdit::textChanged, this, [set](const QString& t) { set(t); });
        return e;
    }
    case stFontName: {
        auto* e = new QComboBox;
        e->setEditable(true);
        e->addItems(QFontDatabase::families());
        connect(e, &QComboBox::currentTextChanged, this, [set](const QString& t) { set(t); });
        return e;
    }
    case stColour: {
        auto* e = new QToolButton;
        e->setToolButtonStyle(Qt::ToolButtonTextOnly);
        connect(e, &QToolButton::clicked, this, [this, e, id] {
            const QColor chosen = QColorDialog::getColor(fromStored(Settings().Integer(id)), this);
            if (!chosen.isValid())
                return;
            Settings().SetValue(id, toStored(chosen));
            paintSwatch(e, Settings().Integer(id));
        });
        return e;
    }
    default: {
        auto* e = new QLineEdit;
        if (r.maxLength > 0)
            e->setMaxLength(r.maxLength);
        if (id == eixProxyIP)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,15}")), e));
        else if (id == eixProxyPort)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), e));
        else if (id == eixEAWSchemaAdresse)
            e->setPlaceholderText(QStringLiteral("Adresse des Schemaordners der Registrierstelle; "
                                                 "ohne sie wird keine Kontrolldatei geschrieben"));
        connect(e, &QLineEdit::textChanged, this, [set](const QString& t) { set(t); });
        return e;
    }
    }
}

void TfrmEinstellungen::setEditorValue(const TSettingRow& r, QWidget* editor)
{
    const TSettings& s = Settings();
    switch (r.type) {
    case stBoolean:
        static_cast<QCheckBox*>(editor)->setChecked(s.Bool(r.id));
        break;
    case stChoice:
        static_cast<QComboBox*>(editor)->setCurrentIndex(r.choices.indexOf(s.String(r.id)));
        break;
    case stInteger:
        static_cast<QComboBox*>(editor)->setCurrentIndex(s.Integer(r.id));
        break;
    case stFolder:
    case stFile:
        static_cast<TPathEditor*>(editor)->edit->setText(s.String(r.id));
        break;
    case stFontName:
        static_cast<QComboBox*>(editor)->setEditText(s.String(r.id));
        break;
    case stColour:
        paintSwatch(static_cast<QToolButton*>(editor), s.Integer(r.id));
        break;
    default:
        static_cast<QLineEdit*>(editor)->setText(s.String(r.id));
    }
}

void TfrmEinstellungen::LoadEditors()
{
    m_loading = true;
    for (const TSettingRow& r : Settings().Rows())
        setEditorValue(r, m_editors.value(r.id));
    m_loading = false;
}

QTreeWidgetItem* TfrmEinstellungen::CategoryItem(const QString& category) const
{
    for (int i = 0; i < m_cxVerticalGrid->topLevelItemCount(); ++i)
        if (m_cxVerticalGrid->topLevelItem(i)->text(0) == category)
            return m_cxVerticalGrid->topLevelItem(i);
    return nullptr;
}

QPushButton* TfrmEinstellungen::Button(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

void TfrmEinstellungen::runGuarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EAbort&) {
    } catch (const EBaseException& e) {
        ShowError(e.Message());
    }
}

void TfrmEinstellungen::reject()
{
    runGuarded([this] { btnOKClick(); });
}

void TfrmEinstellungen::btnOKClick()
{
    // Moving the focus ends an open row editor.
    m_cxVerticalGrid->setCurrentItem(m_cxVerticalGrid->topLevelItem(0));
    m_cxVerticalGrid->setFocus();
    m_einst.WriteAppIniFile();
    LoadEditors(); // folders that were refused show the current one again
    accept();
}

void TfrmEinstellungen::showEvent(QShowEvent* event)
{
    LoadEditors();
    RefreshLayouts();
    QDialog::showEvent(event);
}

void TfrmEinstellungen::hideEvent(QHideEvent* event)
{
    TSettingsStore store(TSettingsStore::UserKey());
    store.BeginUpdate();
    store.WriteInteger(kFormSection, QStringLiteral("Left"), pos().x());
    store.WriteInteger(kFormSection, QStringLiteral("Top"), pos().y());
    store.EndUpdate();
    QDialog::hideEvent(event);
}

void TfrmEinstellungen::addLayoutRow(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    QTreeWidgetItem* cat = suffix == QStringLiteral("ott") ? m_cxRowOO : m_cxRowWP;
    const QString current = cat == m_cxRowOO ? m_einst.StandardLayoutOO() : m_einst.StandardLayoutWP();
    auto* item = new QTreeWidgetItem(cat, {fileName});
    // Checked marks the current layout; it changes through "Aktuell" only.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(0, fileName == current ? Qt::Checked : Qt::Unchecked);
    cat->setExpanded(true);
}

void TfrmEinstellungen::RefreshLayouts()
{
    for (QTreeWidgetItem* cat : {m_cxRowWP, m_cxRowOO})
        qDeleteAll(cat->takeChildren());
    for (const QString& f : TEinstellungen::LayoutFiles(QStringLiteral("rtf")))
        addLayoutRow(f);
    for (const QString& f : TEinstellungen::LayoutFiles(QStringLiteral("ott")))
        addLayoutRow(f);
}

QString TfrmEinstellungen::FocusedLayout() const
{
    const QTreeWidgetItem* item = m_cxvgLayout->currentItem();
    if (!item || !item->parent())
        return QString();
    const QString name = item->text(0);
    return QFileInfo::exists(AppPaths().LayoutPath + name) ? name : QString();
}

void TfrmEinstellungen::SelectLayout(const QString& fileName)
{
    for (QTreeWidgetItem* cat : {m_cxRowWP, m_cxRowOO})
        for (int i = 0; i < cat->childCount(); ++i)
            if (cat->child(i)->text(0) == fileName)
                m_cxvgLayout->setCurrentItem(cat->child(i));
}

void TfrmEinstellungen::btnNewRTFClick() { addLayoutRow(TEinstellungen::NewLayout(QStringLiteral("rtf"))); }
void TfrmEinstellungen::btnNewOTTClick() { addLayoutRow(TEinstellungen::NewLayout(QStringLiteral("ott"))); }

void TfrmEinstellungen::btnCopyClick()
{
    const QString copy = TEinstellungen::CopyLayout(FocusedLayout());
    if (!copy.isEmpty())
        addLayoutRow(copy);
}

void TfrmEinstellungen::btnDeleteClick()
{
    QTreeWidgetItem* item = m_cxvgLayout->currentItem();
    if (FocusedLayout().isEmpty())
        return;
    if (TEinstellungen::DeleteLayout(item->text(0)))
        delete item;
}

void TfrmEinstellungen::btnCurrentClick()
{
    QTreeWidgetItem* item = m_cxvgLayout->currentItem();
    const QString name = FocusedLayout();
    if (name.isEmpty())
        return;
    m_einst.MakeCurrentLayout(name);
    QTreeWidgetItem* cat = item->parent();
    for (int i = 0; i < cat->childCount(); ++i)
        cat->child(i)->setCheckState(0, cat->child(i)->text(0) == name ? Qt::Checked : Qt::Unchecked);
}
