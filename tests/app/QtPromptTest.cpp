#include "app/ui/QtPrompt.h"

#include "model/CatalogueSeed.h"
#include "model/datenmodul.h"
#include "platform/db/Sqlite.h"
#include "platform/os/GuiThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <exception>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The catalogue opens on the database thread, as at every start; its repair of a duplicate
// material GUID asks through Prompt(). The message box must be built and answered on the GUI
// thread while the worker waits, and the repair must finish.
TEST(QtPrompt, AQuestionOfAWorkerThreadIsAskedOnTheGuiThreadAndTheWorkerGoesOn)
{
    QTemporaryDir dir;
    const TDataFolders folders = StandaloneCatalogueFolders(dir.path() + QLatin1Char('/'));
    QDir().mkpath(folders.DBPath);
    {
        TSqliteDatabase raw(folders.DBPath + TData::CatalogueFileName, TSqliteDatabase::omReadWriteCreate);
        raw.Exec(QStringLiteral("CREATE TABLE \"Baustoff\" (\"Baustoff\" TEXT, \"GUID\" TEXT, \"Update\" INTEGER)"));
        raw.Exec(QStringLiteral("INSERT INTO \"Baustoff\" VALUES ('Beton', '{G1}', 0), ('Gips', '{G1}', 0)"));
    }

    TQtPrompt prompt;
    TPromptScope scope(&prompt);
    QStringList texts;
    bool everyBoxOnTheGuiThread = true;
    TQtPrompt::SetBoxHook([&](QMessageBox& box) {
        everyBoxOnTheGuiThread = everyBoxOnTheGuiThread && OnGuiThread() && box.thread() == QCoreApplication::instance()->thread();
        texts << box.text();
        box.defaultButton()->click();
    });

    TData data;
    std::atomic<bool> done{false};
    std::exception_ptr error;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            data.Open(folders);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    }));
    worker->start();
    // The GUI thread goes on processing events, as it does while the program starts.
    QDeadlineTimer deadline(30000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(done);
    worker->wait();
    TQtPrompt::SetBoxHook({});
    ASSERT_FALSE(error);

    EXPECT_TRUE(everyBoxOnTheGuiThread);
    EXPECT_EQ(texts, QStringList{QStringLiteral("Der Baustoff \"Gips\" hat keine eindeutige GUID, es wird eine neue GUID "
                                                "vergeben. Beim Import von Projekten aus Version 17 sollte die Verwendung "
                                                "des Baustoffes überprüft werden.")});
    ASSERT_TRUE(data.BSTTabelle.Locate(QStringLiteral("Baustoff"), QStringLiteral("Gips")));
    const QString repaired = data.BSTTabelle.FieldByName(QStringLiteral("GUID")).AsString();
    EXPECT_FALSE(repaired.isEmpty());
    EXPECT_NE(repaired, QStringLiteral("{G1}"));
}

// The save dialog: a name typed without extension gets the one of the filter chosen, and the
// filter pairs of the request become the dialog's filters.
TEST(QtPrompt, TheSaveDialogGivesTheChosenFiltersExtension)
{
    QTemporaryDir dir;
    TQtPrompt prompt;
    TFileRequest request{QStringLiteral("Projekt als XML-Datei exportieren"),
                         QStringLiteral("XML-Export (*.xml)|*.xml|SOAP-Export (*.soap)|*.soap"), dir.path(),
                         QStringLiteral("xml")};
    const struct {
        int filter;
        const char* expected;
    } cases[] = {{0, "haus.xml"}, {1, "haus.soap"}};
    for (const auto& c : cases) {
        QStringList filters;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            filters = dialog->nameFilters();
            dialog->selectNameFilter(filters.at(c.filter));
            dialog->selectFile(QStringLiteral("haus"));
            static_cast<QDialog*>(dialog)->accept();
        });
        QString name;
        ASSERT_TRUE(prompt.SaveFileName(request, name)) << c.expected;
        EXPECT_EQ(QFileInfo(name).fileName(), QString::fromUtf8(c.expected));
        EXPECT_EQ(filters, (QStringList{QStringLiteral("XML-Export (*.xml)"), QStringLiteral("SOAP-Export (*.soap)")}));
    }
    // An existing file is replaced only after the question; "Nein" keeps the dialog, which
    // is then cancelled.
    QFile existing(dir.filePath(QStringLiteral("alt.xml")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QString asked;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->selectFile(QStringLiteral("alt.xml"));
        QTimer::singleShot(0, dialog, [&asked, dialog] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = box->text();
                box->reject();
            }
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        });
        static_cast<QDialog*>(dialog)->accept();
    });
    QString kept;
    EXPECT_FALSE(prompt.SaveFileName(request, kept));
    EXPECT_TRUE(asked.contains(QStringLiteral("alt.xml"))) << asked.toStdString();

    // Cancel gives no name.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    QString name;
    EXPECT_FALSE(prompt.SaveFileName(request, name));
}

}  // namespace
