// Stands in for the roadmap's print application in the tests: appends the number of its
// arguments and each argument, one a line, to the file named by TRV_ISFP_STANDIN_LOG.
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv)
{
    const char* log = std::getenv("TRV_ISFP_STANDIN_LOG");
    if (!log)
        return 1;
    std::ofstream out(log, std::ios::app);
    out << argc - 1 << '\n';
    for (int i = 1; i < argc; ++i)
        out << argv[i] << '\n';
    return 0;
}
