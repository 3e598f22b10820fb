#include "sheet/Parser.h"

#include "platform/os/Errors.h"

#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

// Grammar (production numbers as the evaluator has always counted them; 11 and 13 are gone):
//   1 E -> E + T    2 E -> E - T    3 E -> T
//   4 T -> T * F    5 T -> T / F    6 T -> F
//   7 F -> G ^ F    8 F -> G
//   9 G -> - H     10 G -> H
//  12 H -> I
//  14 I -> ( E )   15 I -> number   16 I -> function ( E )
enum TNonterminal { ntE, ntT, ntF, ntG, ntH, ntI, ntCount };

enum TState : std::uint8_t {
    sStart,      // operand expected at the outer level
    sOuterE,     // complete expression at the outer level
    sT,          // E -> T., T -> T.*F, T -> T./F
    sF,          // T -> F.
    sG,          // F -> G.^F, F -> G.
    sNeg,        // G -> -.H
    sH,          // G -> H.
    sI,          // H -> I.
    sNum,        // I -> number.
    sFunc,       // I -> function.(E)
    sOParen,     // I -> (.E)
    sParenE,     // I -> (E.), E -> E.+T, E -> E.-T
    sCParen,     // I -> (E).
    sFuncOParen, // I -> function(.E)
    sFuncE,      // I -> function(E.)
    sFuncCParen, // I -> function(E).
    sPlus,       // E -> E+.T
    sPlusT,      // E -> E+T.
    sMinus,      // E -> E-.T
    sMinusT,     // E -> E-T.
    sTimes,      // T -> T*.F
    sTimesF,     // T -> T*F.
    sDivide,     // T -> T/.F
    sDivideF,    // T -> T/F.
    sExpo,       // F -> G^.F
    sExpoF,      // F -> G^F.
    sNegH,       // G -> -H.
    sStateCount
};

enum TActionKind : std::uint8_t { akError, akShift, akReduce, akAccept, akMathStop };

struct TAction {
    TActionKind kind = akError;
    std::uint8_t arg = 0; // successor state or production
};

constexpr int TokenTypeCount = TMathParser::ERR + 1;
constexpr std::uint8_t NoState = 0xFF;

struct TTables {
    TAction action[sStateCount][TokenTypeCount]{};
    int errorCode[sStateCount]{};
    std::uint8_t successor[sStateCount][ntCount]{};
};

constexpr TTables BuildTables()
{
    TTables t;
    for (auto& row : t.successor)
        for (auto& s : row)
            s = NoState;

    auto shift = [&t](TState from, TMathParser::TokenTypes token, TState to) {
        t.action[from][token] = {akShift, to};
    };
    // A state that reduces by default: every look-ahead reduces, the shifts set later win.
    auto reduceAll = [&t](TState state, int production) {
        for (auto& a : t.action[state])
            a = {akReduce, static_cast<std::uint8_t>(production)};
    };
    // Where an operand must begin. Unary minus is allowed here but not after a unary minus.
    auto operandStart = [&](TState state, bool unaryMinus) {
        shift(state, TMathParser::Num, sNum);
        shift(state, TMathParser::Func, sFunc);
        shift(state, TMathParser::OParen, sOParen);
        if (unaryMinus) {
            shift(state, TMathParser::Minus, sNeg);
            t.action[state][TMathParser::ERR] = {akMathStop, 0};
        }
        t.errorCode[state] = TMathParser::errOperandExpected;
        t.successor[state][ntG] = sG;
        t.successor[state][ntH] = sH;
        t.successor[state][ntI] = sI;
    };

    operandStart(sStart, true);
    t.successor[sStart][ntE] = sOuterE;
    t.successor[sStart][ntT] = sT;
    t.successor[sStart][ntF] = sF;

    t.action[sOuterE][TMathParser::EOL] = {akAccept, 0};
    shift(sOuterE, TMathParser::Plus, sPlus);
    shift(sOuterE, TMathParser::Minus, sMinus);
    t.errorCode[sOuterE] = TMathParser::errOperatorExpected;

    reduceAll(sT, 3);
    shift(sT, TMathParser::Times, sTimes);
    shift(sT, TMathParser::Divide, sDivide);
    reduceAll(sF, 6);
    reduceAll(sG, 8);
    shift(sG, TMathParser::Expo, sExpo);

    operandStart(sNeg, false);
    t.successor[sNeg][ntG] = NoState;
    t.successor[sNeg][ntH] = sNegH;

    reduceAll(sH, 10);
    reduceAll(sI, 12);
    reduceAll(sNum, 15);

    shift(sFunc, TMathParser::OParen, sFuncOParen);
    t.errorCode[sFunc] = TMathParser::errOParenExpected;

    operandStart(sOParen, true);
    t.successor[sOParen][ntE] = sParenE;
    t.successor[sOParen][ntT] = sT;
    t.successor[sOParen][ntF] = sF;
    shift(sParenE, TMathParser::Plus, sPlus);
    shift(sParenE, TMathParser::Minus, sMinus);
    shift(sParenE, TMathParser::CParen, sCParen);
    t.errorCode[sParenE] = TMathParser::errOperatorOrCParenExpected;
    reduceAll(sCParen, 14);

    operandStart(sFuncOParen, true);
    t.successor[sFuncOParen][ntE] = sFuncE;
    t.successor[sFuncOParen][ntT] = sT;
    t.successor[sFuncOParen][ntF] = sF;
    shift(sFuncE, TMathParser::Plus, sPlus);
    shift(sFuncE, TMathParser::Minus, sMinus);
    shift(sFuncE, TMathParser::CParen, sFuncCParen);
    t.errorCode[sFuncE] = TMathParser::errOperatorOrCParenExpected;
    reduceAll(sFuncCParen, 16);

    operandStart(sPlus, true);
    t.successor[sPlus][ntT] = sPlusT;
    t.successor[sPlus][ntF] = sF;
    reduceAll(sPlusT, 1);
    shift(sPlusT, TMathParser::Times, sTimes);
    shift(sPlusT, TMathParser::Divide, sDivide);

    operandStart(sMinus, true);
    t.successor[sMinus][ntT] = sMinusT;
    t.successor[sMinus][ntF] = sF;
    reduceAll(sMinusT, 2);
    shift(sMinusT, TMathParser::Times, sTimes);
    shift(sMinusT, TMathParser::Divide, sDivide);

    operandStart(sTimes, true);
    t.successor[sTimes][ntF] = sTimesF;
    reduceAll(sTimesF, 4);
    operandStart(sDivide, true);
    t.successor[sDivide][ntF] = sDivideF;
    reduceAll(sDivideF, 5);

    operandStart(sExpo, true);
    t.successor[sExpo][ntF] = sExpoF;
    reduceAll(sExpoF, 7);
    reduceAll(sNegH, 9);
    return t;
}

constexpr TTables Tables = BuildTables();

struct TProduction {
    int length;
    TNonterminal lhs;
};

// Indexed by production number; 0, 11 and 13 are unused.
constexpr TProduction Productions[] = {
    {0, ntE}, {3, ntE}, {3, ntE}, {1, ntE}, {3, ntT}, {3, ntT}, {1, ntT}, {3, ntF}, {1, ntF},
    {2, ntG}, {1, ntG}, {0, ntH}, {1, ntH}, {0, ntI}, {3, ntI}, {1, ntI}, {4, ntI},
};

constexpr long double Pi = 3.141592653589793238462643383279502884L;
constexpr long double ExpLimit = 11356.0L; // e^11356 is close to the largest extended number

const char* const FunctionNames[] = {"ABS", "ATAN", "COS", "EXP", "LN", "LOG", "ROUND", "SIN", "SQRT", "SQR", "TRUNC"};

bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool isAsciiDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9';
}

// Converts with the point in every locale; false for text that is not a whole finite number.
bool convertNumber(const QByteArray& text, long double& value)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    char* end = nullptr;
    const long double v = strtold_l(text.constData(), &end, cLocale);
    if (end != text.constData() + text.size() || !std::isfinite(v))
        return false;
    value = v; // an underflow gives 0 or a subnormal number, which is what was meant
    return true;
}

} // namespace

bool TMathParser::MatchFunctionName(const QString& upperName)
{
    for (const char* name : FunctionNames) {
        if (upperName == QLatin1String(name)) {
            CurrToken.FuncName = upperName;
            return true;
        }
    }
    return false;
}

bool TMathParser::LookUpVariable(const QString& name, long double& value)
{
    bool found = false;
    value = 0;
    if (OnGetVar)
        OnGetVar(*this, name, value, found);
    return found;
}

TMathParser::TokenTypes TMathParser::ScanToken()
{
    const int n = static_cast<int>(FInput.size());
    while (FPosition <= n && FInput[FPosition - 1] == QLatin1Char(' '))
        ++FPosition;
    const int start = FPosition;
    TokenLen = 0;
    if (FPosition > n)
        return EOL;

    const QChar c = FInput[FPosition - 1].toUpper();
    if (c == QLatin1Char('!'))
        return ERR;

    if (isAsciiDigit(c) || c == QLatin1Char('.')) {
        int i = FPosition - 1;
        bool point = false;
        while (i < n && (isAsciiDigit(FInput[i]) || (!point && FInput[i] == QLatin1Char('.')))) {
            if (FInput[i] == QLatin1Char('.'))
                point = true;
            ++i;
        }
        if (i - (FPosition - 1) == 1 && point)
            return Bad;
        if (i < n && (FInput[i] == QLatin1Char('E') || FInput[i] == QLatin1Char('e'))) {
            ++i;
            if (i < n && (FInput[i] == QLatin1Char('+') || FInput[i] == QLatin1Char('-')))
                ++i;
            for (int digits = 0; digits < 4 && i < n && isAsciiDigit(FInput[i]); ++digits)
                ++i;
        }
        QByteArray text = FInput.mid(FPosition - 1, i - (FPosition - 1)).toLatin1();
        if (text.startsWith('.'))
            text.prepend('0');
        long double value = 0;
        if (!convertNumber(text, value)) {
            FMathError = true;
            value = 0;
        }
        CurrToken.Value = value;
        FPosition = i + 1;
        TokenLen = FPosition - start;
        return Num;
    }

    if (isAsciiLetter(c)) {
        int i = FPosition - 1;
        while (i < n && (isAsciiLetter(FInput[i]) || isAsciiDigit(FInput[i]) || FInput[i] == QLatin1Char('_')))
            ++i;
        const QString name = FInput.mid(FPosition - 1, i - (FPosition - 1));
        FPosition = i + 1;
        if (MatchFunctionName(name.toUpper())) {
            TokenLen = FPosition - start;
            return Func;
        }
        long double value = 0;
        if (!LookUpVariable(name, value))
            return Bad;
        CurrToken.Value = value;
        TokenLen = FPosition - start;
        return Num;
    }

    TokenTypes type;
    switch (c.unicode()) {
    case '+': type = Plus; break;
    case '-': type = Minus; break;
    case '*': type = Times; break;
    case '/': type = Divide; break;
    case '^': type = Expo; break;
    case '(': type = OParen; break;
    case ')': type = CParen; break;
    default: return Bad;
    }
    ++FPosition;
    TokenLen = 1;
    return type;
}

void TMathParser::PushToken(const TokenRec& token)
{
    if (StackTop == ParserStackSize) {
        FTokenError = errStackFull;
        return;
    }
    Stack[++StackTop] = token;
}

TMathParser::TokenRec TMathParser::PopToken()
{
    return Stack[StackTop--];
}

void TMathParser::ShiftTo(std::uint8_t state)
{
    CurrToken.State = state;
    PushToken(CurrToken);
    if (FTokenError == 0)
        TokenType = ScanToken();
}

std::uint8_t TMathParser::StateAfterReduce(std::uint8_t below, int nonterminal) const
{
    const std::uint8_t next = below < sStateCount ? Tables.successor[below][nonterminal] : NoState;
    if (next == NoState)
        EInternException::Throw(QStringLiteral("Bad token state"));
    return next;
}

void TMathParser::ReduceBy(int production)
{
    if (production <= 0 || production > 16 || Productions[production].length == 0)
        EInternException::Throw(QStringLiteral("Invalid reduction"));

    TokenRec rhs[4];
    const int length = Productions[production].length;
    for (int k = length - 1; k >= 0; --k)
        rhs[k] = PopToken();

    long double result = 0;
    auto fail = [this, &result]() {
        FMathError = true;
        result = 0;
    };
    switch (production) {
    case 1: result = rhs[0].Value + rhs[2].Value; break;
    case 2: result = rhs[0].Value - rhs[2].Value; break;
    case 4: result = rhs[0].Value * rhs[2].Value; break;
    case 5:
        if (rhs[2].Value == 0)
            fail();
        else
            result = rhs[0].Value / rhs[2].Value;
        break;
    case 7: {
        const long double x = rhs[0].Value;
        const long double y = rhs[2].Value;
        if (x <= 0) {
            fail();
            break;
        }
        const long double exponent = y * std::log(x);
        if (!(exponent >= -ExpLimit && exponent <= ExpLimit))
            fail();
        else
            result = std::pow(x, y); // pow keeps whole powers exact where e^(y ln x) would not
        break;
    }
    case 9: result = -rhs[1].Value; break;
    case 14: result = rhs[1].Value; break;
    case 16: {
        const QString& name = rhs[0].FuncName;
        const long double x = rhs[2].Value;
        if (name == QLatin1String("ABS"))
            result = std::fabs(x);
        else if (name == QLatin1String("ATAN"))
            result = std::atan(x) * 180.0L / Pi;
        else if (name == QLatin1String("COS") || name == QLatin1String("SIN")) {
            if (x < -9e18L || x > 9e18L)
                fail();
            else
                result = name == QLatin1String("COS") ? std::cos(x * Pi / 180.0L) : std::sin(x * Pi / 180.0L);
        } else if (name == QLatin1String("EXP")) {
            if (x < -ExpLimit || x > ExpLimit)
                fail();
            else
                result = std::exp(x);
        } else if (name == QLatin1String("LN") || name == QLatin1String("LOG")) {
            if (x <= 0)
                fail();
            else
                result = name == QLatin1String("LN") ? std::log(x) : std::log10(x);
        } else if (name == QLatin1String("ROUND") || name == QLatin1String("TRUNC")) {
            if (x < -1e9L || x > 1e9L)
                fail();
            else
                result = name == QLatin1String("ROUND") ? std::nearbyint(x) : std::trunc(x);
        } else if (name == QLatin1String("SQRT")) {
            if (x < 0)
                fail();
            else
                result = std::sqrt(x);
        } else if (name == QLatin1String("SQR")) {
            if (x < -1e2466L || x > 1e2466L)
                fail();
            else
                result = x * x;
        } else {
            EInternException::Throw(QStringLiteral("Invalid reduction"));
        }
        break;
    }
    default: result = rhs[0].Value; break; // the one-symbol productions pass their value on
    }
    // An overflow of + - * / gives no number at all; count it as the arithmetic error it is.
    if (!std::isfinite(result))
        fail();

    TokenRec reduced;
    reduced.Value = result;
    reduced.State = StateAfterReduce(Stack[StackTop].State, Productions[production].lhs);
    PushToken(reduced);
}

void TMathParser::Parse()
{
    FPosition = 1;
    StackTop = 0;
    FTokenError = 0;
    FMathError = false;
    FParseError = false;
    CurrToken = TokenRec();
    PushToken(CurrToken);
    TokenType = ScanToken();

    bool done = false;
    while (!done && FTokenError == 0) {
        const std::uint8_t state = Stack[StackTop].State;
        if (state >= sStateCount)
            EInternException::Throw(QStringLiteral("Bad token state"));
        const TAction action = Tables.action[state][TokenType];
        switch (action.kind) {
        case akShift: ShiftTo(action.arg); break;
        case akReduce: ReduceBy(action.arg); break;
        case akAccept: done = true; break;
        case akMathStop:
            FMathError = true;
            done = true;
            break;
        case akError: FTokenError = Tables.errorCode[state]; break;
        }
    }

    if (FTokenError != 0) {
        FPosition -= TokenLen;
        if (OnParseError)
            OnParseError(*this, FTokenError);
    }
    FParseError = FMathError || FTokenError != 0;
    FParseValue = FParseError ? 0 : Stack[StackTop].Value;
}
