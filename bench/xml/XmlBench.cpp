// A large export: 50 000 elements with cleaned texts, about 5 MB, built, saved and validated
// against a schema of 200 element declarations. Goals: write and save under 150 ms, validate
// under 200 ms.

#include "certificate/XmlText.h"
#include "platform/xml/SafeXmlReader.h"
#include "platform/xml/XmlSchema.h"
#include "platform/xml/XmlWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kElements = 50000;
constexpr int kKinds = 200;
const QString kNs = QStringLiteral("urn:trivelmoranda:bench:export");

QString ElementName(int i) { return QStringLiteral("Wert%1").arg(i % kKinds); }

QString Text(int i)
{
    return QStringLiteral("Außenwand Süd, Geschoss %1 – Dämmung 16 cm, Fläche %2 m²\tNr. %3 (Bestand)")
        .arg(i % 7)
        .arg(FormatFixed(12.5 + i % 97, 2))
        .arg(i);
}

// The texts and names as the writers get them from the project, made once outside the timing.
struct TInput {
    QStringList names, texts;
    TInput()
    {
        for (int i = 0; i < kElements; ++i) {
            names.append(ElementName(i));
            texts.append(Text(i));
        }
    }
};

void WriteDocument(const TInput& in, const QString& file)
{
    TXmlWriter writer;
    TXmlElement root = writer.CreateRoot(QStringLiteral("Export"), kNs);
    for (int i = 0; i < kElements; ++i)
        AddXmlElement(root, in.names[i], QString::fromUtf8(CleanUtf8Text(in.texts[i])));
    writer.SaveToFile(file);
}

QString WriteSchema(const QTemporaryDir& dir)
{
    QByteArray xsd = "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                     "xmlns=\"urn:trivelmoranda:bench:export\" "
                     "targetNamespace=\"urn:trivelmoranda:bench:export\" elementFormDefault=\"qualified\">\n"
                     "<xs:simpleType name=\"Text\"><xs:restriction base=\"xs:string\"><xs:maxLength value=\"200\"/>"
                     "</xs:restriction></xs:simpleType>\n"
                     "<xs:element name=\"Export\"><xs:complexType><xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\">\n";
    for (int k = 0; k < kKinds; ++k)
        xsd += "<xs:element name=\"Wert" + QByteArray::number(k) + "\" type=\"Text\"/>\n";
    xsd += "</xs:choice></xs:complexType></xs:element>\n</xs:schema>\n";
    const QString file = dir.filePath(QStringLiteral("Export.xsd"));
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(xsd);
    return file;
}

void BM_WriteAndSave(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Export.xml"));
    const TInput in;
    for (auto _ : state)
        WriteDocument(in, file);
    state.counters["MB"] = double(QFile(file).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WriteAndSave)->Unit(benchmark::kMillisecond);

void BM_Validate(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Export.xml"));
    WriteDocument(TInput(), file);
    const QString xsd = WriteSchema(dir);
    for (auto _ : state) {
        const TXmlValidation v = ValidateXmlWithSchema(file, xsd, kNs);
        if (!v.IsValid()) {
            state.SkipWithError(v.Reason.toUtf8().constData());
            break;
        }
    }
}
BENCHMARK(BM_Validate)->Unit(benchmark::kMillisecond);

// A normal read: an export of the given elements (10: about 1 kB; 1 000: about 100 kB, as a catalogue or a
// certificate; 50 000: about 5 MB) read through the safe reader. The reference reads the same
// file the way the reader did before it sized its buffer by the file: a buffer of the cap.
void WriteElements(const QString& file, int elements)
{
    TXmlWriter writer;
    TXmlElement root = writer.CreateRoot(QStringLiteral("Export"), kNs);
    for (int i = 0; i < elements; ++i)
        AddXmlElement(root, ElementName(i), QString::fromUtf8(CleanUtf8Text(Text(i))));
    writer.SaveToFile(file);
}

void BM_ReadXmlFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Export.xml"));
    WriteElements(file, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TSafeXmlDocument::ReadFile(file).Root().IsNull());
}
BENCHMARK(BM_ReadXmlFile)->Arg(10)->Arg(1000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_ReadXmlFileThroughACapSizedBuffer(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Export.xml"));
    WriteElements(file, int(state.range(0)));
    for (auto _ : state) {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.read(DefaultMaxXmlBytes + 1);
        benchmark::DoNotOptimize(TSafeXmlDocument::ReadBytes(bytes, QStringLiteral("Export.xml")).Root().IsNull());
    }
}
BENCHMARK(BM_ReadXmlFileThroughACapSizedBuffer)->Arg(10)->Arg(1000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace
