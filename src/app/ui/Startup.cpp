#include "app/ui/Startup.h"

#include "app/CheckPrevious.h"
#include "app/Einstell.h"
#include "app/UpdateCheck.h"
#include "app/ui/Main.h"
#include "calc/KernelLink.h"
#include "platform/os/AppPaths.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"
#include "platform/os/SettingsStore.h"
#include "platform/os/Version.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <typeinfo>

#ifndef TRV_UPDATE_BASE_URL
#define TRV_UPDATE_BASE_URL ""
#endif

// --- Splash -------------------------------------------------------------------------------

TfrmSplashScreen::TfrmSplashScreen(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplashScreen"));
    m_clock.start();
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("QIV Trivelmoranda 2027"), this);
    QFont font = title->font();
    font.setPointSize(font.pointSize() * 2);
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    layout->addWidget(new QLabel(QStringLiteral("Version ") + ProgramVersion(), this));
    // The calculation kernel is built in; its library has a version of its own.
    m_lblKernel = new QLabel(QStringLiteral("Kernel ") + KernelLibraryVersion(), this);
    m_lblKernel->setObjectName(QStringLiteral("lblKernel"));
    layout->addWidget(m_lblKernel);
    m_lblMessage = new QLabel(this);
    m_lblMessage->setObjectName(QStringLiteral("lblMessage"));
    layout->addWidget(m_lblMessage);
    resize(420, 200);
}

void TfrmSplashScreen::SetMessage(const QString& text)
{
    m_lblMessage->setText(text);
    m_lblMessage->repaint();
}

int SplashRemainingMs(qint64 elapsed)
{
    return elapsed >= SplashMinimumMs ? 0 : int(SplashMinimumMs - elapsed);
}

void WaitForSplashTime(qint64 elapsed)
{
    QDeadlineTimer deadline(SplashRemainingMs(elapsed));
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(qMin<qint64>(20, qMax<qint64>(1, deadline.remainingTime())));
    }
}

// --- Welcome ------------------------------------------------------------------------------

TfrmWelcome::TfrmWelcome(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmWelcome"));
    setWindowTitle(QStringLiteral("Willkommen"));
    auto* layout = new QVBoxLayout(this);
    auto* lblWelcome = new QLabel(QStringLiteral("Willkommen beim QIV Trivelmoranda"), this);
    lblWelcome->setObjectName(QStringLiteral("lblWelcome"));
    layout->addWidget(lblWelcome);
    FileTree = new QTreeWidget(this);
    FileTree->setObjectName(QStringLiteral("FileTree"));
    FileTree->setHeaderHidden(true);
    FileTree->setRootIsDecorated(false);
    FileTree->setMinimumWidth(460);
    layout->addWidget(FileTree);
    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const QString& caption, int result) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, [this, result] { done(result); });
        buttons->addWidget(b);
        return b;
    };
    btnOpen = button("btnOpen", QStringLiteral("Öffnen..."), mrOpen);
    btnFiles = button("btnFiles", QStringLiteral("Weitere..."), mrFiles);
    btnNew = button("btnNew", QStringLiteral("neues Projekt"), mrNew);
    btnClose = button("btnClose", QStringLiteral("Schließen"), mrClose);
    layout->addLayout(buttons);
    cbNoWelcome = new QCheckBox(QStringLiteral("Diesen Willkommen-Dialog nicht mehr anzeigen"), this);
    cbNoWelcome->setObjectName(QStringLiteral("cbNoWelcome"));
    layout->addWidget(cbNoWelcome);
    btnOpen->setEnabled(false);
    connect(FileTree, &QTreeWidget::itemSelectionChanged, this, &TfrmWelcome::FileTreeChange);
    connect(FileTree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (btnOpen->isEnabled())
            btnOpen->click();
    });
}

void TfrmWelcome::Fill(const QStringList& recentFiles)
{
    FileTree->clear();
    FileList.clear();
    const QFontMetrics metrics(font());
    const int width = FileTree->minimumWidth() - 10;
    for (const QString& file : recentFiles) {
        if (!QFileInfo::exists(file))
            continue;
        FileList.append(file);
        auto* node = new QTreeWidgetItem(FileTree);
        node->setText(0, metrics.elidedText(file, Qt::ElideMiddle, width));
        node->setToolTip(0, file);
        node->setData(0, Qt::UserRole, int(FileList.size()));
    }
    FileTreeChange();
}

QString TfrmWelcome::SelectedFile() const
{
    const QList<QTreeWidgetItem*> selected = FileTree->selectedItems();
    if (selected.size() != 1)
        return {};
    return FileList.value(selected.first()->data(0, Qt::UserRole).toInt() - 1);
}

void TfrmWelcome::FileTreeChange()
{
    btnOpen->setEnabled(FileTree->selectedItems().size() == 1);
}

// --- New project --------------------------------------------------------------------------

TfrmPrjNeu::TfrmPrjNeu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrjNeu"));
    setWindowTitle(QStringLiteral("Neues Projekt anlegen"));
    auto* layout = new QVBoxLayout(this);
    rbDIN18599WG = new QRadioButton(QStringLiteral("Berechnung nach DIN V 18599 für Wohngebäude"), this);
    rbDIN18599WG->setObjectName(QStringLiteral("rbDIN18599WG"));
    rbDIN18599WG->setChecked(true);
    rbDIN18599NWG = new QRadioButton(QStringLiteral("Berechnung nach DIN V 18599 für Nichtwohngebäude"), this);
    rbDIN18599NWG->setObjectName(QStringLiteral("rbDIN18599NWG"));
    cbStartImport = new QCheckBox(QStringLiteral("Datenimport Gebäude aus QIV S-Kizzar starten"), this);
    cbStartImport->setObjectName(QStringLiteral("cbStartImport"));
    layout->addWidget(rbDIN18599WG);
    layout->addWidget(rbDIN18599NWG);
    layout->addWidget(cbStartImport);
    auto* box = new QDialogButtonBox(this);
    box->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    box->addButton(QStringLiteral("Abbruch"), QDialogButtonBox::RejectRole);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
}

// --- The main window's side ---------------------------------------------------------------

void TfrmMain::btnPNewClick()
{
    TfrmPrjNeu chooser(this);
    if (chooser.exec() == QDialog::Accepted) {
        bSkizzarImport = chooser.cbStartImport->isChecked();
        if (chooser.rbDIN18599WG->isChecked())
            NeuProjektWGClick();
        else if (chooser.rbDIN18599NWG->isChecked())
            NeuProjektNWGClick();
    }
    bSkizzarImport = false;
}

void TfrmMain::ShowWelcome()
{
    TfrmWelcome welcome(this);
    welcome.Fill(RecentFiles().Items());
    const int result = welcome.exec();
    if (welcome.cbNoWelcome->isChecked()) {
        Settings().SetValue(eixWelcome, false);
        Einstellungen().WriteAppIniFile();
    }
    try {
        if (result == TfrmWelcome::mrOpen) {
            const QString file = welcome.SelectedFile();
            const int index = int(RecentFiles().Items().indexOf(file));
            if (index >= 0)
                dxBarMRUListItemClick(index);
        } else if (result == TfrmWelcome::mrFiles) {
            OeffnenProjektMMClick();
        } else if (result == TfrmWelcome::mrNew) {
            btnPNewClick();
        }
    } catch (const std::exception& e) {
        ShowError(QString::fromLatin1(typeid(e).name()) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
}

void ConnectInstance(TSingleInstance& instance, TfrmMain& frmMain)
{
    // Queued: opening a project lets events run (progress, questions), and the socket that
    // brought the request must not be handled again, or go away, inside its own signal.
    QObject::connect(&instance, &TSingleInstance::RestoreRequested, &frmMain, [&frmMain] { frmMain.RestoreRequest(); },
                     Qt::QueuedConnection);
    QObject::connect(
        &instance, &TSingleInstance::OpenFileRequested, &frmMain,
        [&frmMain](const QString& path) {
            frmMain.RestoreRequest();
            frmMain.OpenFile(path);
        },
        Qt::QueuedConnection);
}

QString UpdateBaseAddress()
{
    return TSettingsStore(TSettingsStore::UserKey())
        .ReadString(QStringLiteral("Allgemein"), QStringLiteral("UPDATEURL"), QStringLiteral(TRV_UPDATE_BASE_URL));
}

TUpdateCheck* StartUpdateCheck(TfrmMain& frmMain)
{
    const QString base = UpdateBaseAddress();
    if (base.isEmpty())
        return nullptr;
    auto* check = new TUpdateCheck;
    QObject::connect(check, &TUpdateCheck::Finished, &frmMain, [&frmMain](const TUpdateResult& result) {
        if (result.bNewer)
            frmMain.SetStatusPanel(6, UpdateNoticeText(result.strNewVersion));
        if (!result.strMessage.isEmpty()) {
            // The check ends whenever it ends: its line is the program's, not the open project's.
            const TMOutOwner program(nullptr);
            MOut(result.strMessage);
        }
    });
    check->Start(QUrl(base), ProgramVersion(), AppPaths().TempDir + QStringLiteral("files.txt"),
                 Settings().String(eixProxyIP), Settings().String(eixProxyPort));
    return check;
}
