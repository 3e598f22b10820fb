// Generates the report's document fragments from their descriptions:
//   trv_fragmentgen <folder of *.json> <resource folder>
#include "report/Fragmente.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "Aufruf: trv_fragmentgen <Ordner der Beschreibungen> <Ressourcenordner>\n";
        return 2;
    }
    QStringList written;
    QString error;
    if (!GenerateFragments(args[1], args[2], &written, &error)) {
        err << error << '\n';
        return 1;
    }
    QTextStream(stdout) << written.join(QLatin1Char(' ')) << '\n';
    return 0;
}
