#include "project/ui/VarDialoge.h"

#include "model/ProjektDokument.h"
#include "model/Varianten.h"
#include "platform/os/AppPaths.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* text) { return QString::fromUtf8(text); }

void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void Key(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

class VarDialoge : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = std::make_unique<TProjektDokument>(prjNWG, AppPaths().TempDir, QString());
        doc->NewProject();
        doc->ProjektIniFile.WriteString(S("VARIANTEN"), S("Dach"), S("4/Dach"));
        ReloadVariantenListen(*doc);
    }
    std::unique_ptr<TProjektDokument> doc;
};

} // namespace

TEST_F(VarDialoge, NamesTakeNoCharacterThatWouldBreakTheRegistryTypedOrPasted)
{
    TfrmVarNeu dialog(*doc);
    auto* name = dialog.findChild<QLineEdit*>(S("edtVarNeu"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->maxLength(), 40);
    QApplication::clipboard()->setText(S("A=B/C"));
    name->paste();
    EXPECT_EQ(name->text(), S("ABC"));
    Type(name, S(",=/Ü 1"));
    EXPECT_EQ(name->text(), S("ABCÜ 1"));
    auto* heading = dialog.findChild<QLineEdit*>(S("edtVarName"));
    heading->insert(S("Bericht/Teil=2"));
    EXPECT_EQ(heading->text(), S("BerichtTeil2"));
    EXPECT_EQ(heading->maxLength(), 60);
    for (const char* other : {"frmVarName", "frmVarKombi"}) {
        std::unique_ptr<QDialog> d;
        if (QString::fromLatin1(other) == S("frmVarName"))
            d = std::make_unique<TfrmVarName>(S("Dach"), S("Dach"));
        else
            d = std::make_unique<TfrmVarKombi>(*doc);
        auto* edit = d->findChild<QLineEdit*>(S("edtVarNeu"));
        ASSERT_NE(edit, nullptr) << other;
        edit->clear();
        edit->insert(S("A=B/C"));
        EXPECT_EQ(edit->text(), S("ABC")) << other;
    }
}

TEST_F(VarDialoge, EnterActsAsOkAndEscapeCancels)
{
    {
        TfrmVarNeu dialog(*doc);
        dialog.show();
        auto* name = dialog.findChild<QLineEdit*>(S("edtVarNeu"));
        name->setFocus();
        Type(name, S(" Fenster "));
        dialog.findChild<QComboBox*>(S("VariComboBox"))->setCurrentIndex(1);
        Key(name, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Name, S("Fenster"));
        EXPECT_EQ(dialog.Heading, S("Fenster"));
        EXPECT_EQ(dialog.SourceVariante, 4);
    }
    {
        TfrmVarNeu dialog(*doc);
        dialog.show();
        auto* name = dialog.findChild<QLineEdit*>(S("edtVarNeu"));
        Type(name, S("stammdaten"));
        Key(name, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());  // the reserved name keeps it open
        Key(name, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(VarDialoge, TheSortListMovesWhatIsDropped)
{
    QList<std::pair<int, int>> moves;
    TfrmVarSort dialog({S("A"), S("B"), S("C")}, [&](QStringList& names, int start, int end) {
        moves.append({start, end});
        if (start == end)
            return false;
        names.move(start, std::min(end, int(names.size()) - 1));
        return true;
    });
    EXPECT_FALSE(dialog.findChild<QPushButton*>(S("btnCancel")));
    dialog.DropAt(0, 9);
    EXPECT_EQ(dialog.Names(), (QStringList{S("B"), S("C"), S("A")}));
    dialog.DropAt(1, 1);
    EXPECT_EQ(dialog.Names(), (QStringList{S("B"), S("C"), S("A")}));
    EXPECT_EQ(moves.size(), 2);
}
