/*
 * Gives exchange tests a catalogue built afresh for each test, under one temporary root. SetUp
 * writes two empty files, directs prompts and messages into members and then opens TData on the
 * folders. AddMaterial and AddLCA fill its tables, joined by the GUID that AddMaterial returns,
 * and LCAOf reads the joined rows back. TearDown drops the data first and the message sink after
 * it. A derived fixture that overrides SetUp or TearDown has to call these.
 */
#pragma once
// An empty catalogue in temporary folders, scripted answers and the message pane recorded.

#include "model/datenmodul.h"
#include "platform/db/FieldDef.h"
#include "platform/os/MOut.h"
#include "platform/os/Prompt.h"
#include "platform/os/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// ASSERT_TRUE returns from this helper alone: after a failed open the test is marked as failed but
// runs on. Existing content is replaced.
inline void WriteTestFile(const QString& name, const QByteArray& content = {})
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// A missing file and an empty one both give an empty array.
inline QByteArray ReadTestFile(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CatalogueFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TDataFolders folders;
    TScriptedPrompt prompt;
    // Declared after prompt, whose address it is given, so that it is destroyed before it.
    std::unique_ptr<TPromptScope> scope;
    std::unique_ptr<TData> data;
    QStringList messages;

    QString Root() const { return dir.path() + QLatin1Char('/'); }

    // The root has to end in a slash, since the folder names are simply appended.
    static TDataFolders FoldersIn(const QString& root)
    {
        TDataFolders f;
        f.DBPath = root + QStringLiteral("db/");
        f.StandardPath = root + QStringLiteral("res/Default/");
        f.PLZPath = root + QStringLiteral("res/");
        f.ArchivPath = root + QStringLiteral("archiv/");
        f.TxtPath = root + QStringLiteral("txt/");
        return f;
    }

    void SetUp() override
    {
        folders = FoldersIn(Root());
        WriteTestFile(folders.StandardPath + TData::CatalogueFileName);
        WriteTestFile(folders.PLZPath + TData::PLZFileName);
        QDir().mkpath(folders.TxtPath);
        Settings().SetValue(eixAutoname, false);
        scope = std::make_unique<TPromptScope>(&prompt);
        // Installed before Open, so that a message sent while opening is recorded too.
        SetMOutSink([this](int, const QString& line) { messages << line; });
        data = std::make_unique<TData>();
        data->Open(folders);
    }

    void TearDown() override
    {
        data.reset();
        SetMOutSink(nullptr);
        Settings().SetValue(eixAutoname, false);
    }

    // A material of the catalogue (test data).
    QString AddMaterial(const QString& name, const QString& abk, double lambda = 0.04)
    {
        TMemTable& t = data->BSTTabelle;
        t.Append();
        const QString guid = TData::NewGUID();
        t.FieldByName(QStringLiteral("GUID")).SetAsString(guid);
        t.FieldByName(QStringLiteral("Baustoff")).SetAsString(name);
        t.FieldByName(QStringLiteral("Abkuerzung")).SetAsString(abk);
        t.FieldByName(QStringLiteral("Waermeleitfaehigkeit")).SetAsFloat(lambda);
        t.Post();
        return guid;
    }

    void AddLCA(const QString& materialGUID, const QString& uuid)
    {
        TMemTable& t = data->BSTLCATabelle;
        t.Append();
        t.FieldByName(QStringLiteral("BSTGUID")).SetAsString(materialGUID);
        t.FieldByName(QStringLiteral("LCAUUID")).SetAsString(uuid);
        t.FieldByName(QStringLiteral("VersionID")).SetAsInteger(1);
        t.Post();
    }

    // The LCA rows of a material, their LCAUUID sorted.
    QStringList LCAOf(const QString& materialGUID) const
    {
        // GUIDs match regardless of case; a material without rows gives an empty list.
        QStringList out;
        const TMemTable& t = data->BSTLCATabelle;
        for (const TRowRef& r : t.Rows(rsAllRows))
            if (r.AsString(t.FieldIndex(QStringLiteral("BSTGUID"))).compare(materialGUID, Qt::CaseInsensitive) == 0)
                out << r.AsString(t.FieldIndex(QStringLiteral("LCAUUID")));
        out.sort();
        return out;
    }
};
