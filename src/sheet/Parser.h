#pragma once
// The formula evaluator of calculation sheets, text blocks and assistants.
//
// A shift-reduce parser that computes while it parses: each reduction computes the value of the
// phrase it recognises, there is no syntax tree. Numbers, + - * / ^, unary minus, parentheses
// and eleven functions (angles in degrees) are built in; every other identifier is asked of the
// owner through OnGetVar. Numbers are always read with the decimal point, whatever the program's
// separator, so that stored formulas mean the same everywhere.
//
// Calling order: SetParseString, Parse, then ParseError and ParseValue. Nothing is thrown to the
// caller; a syntax error leaves its code in TokenError and its place in Position, an arithmetic
// error only ParseError.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class TMathParser;

// VarName as typed; Found starts false, Value 0. The handler sets both when it knows the name.
using TGetVarEvent = std::function<void(TMathParser& sender, const QString& varName, long double& value, bool& found)>;
// Called once after a failed evaluation that had a syntax error, with its code.
using TParseErrorEvent = std::function<void(TMathParser& sender, int parseError)>;

class TMathParser {
public:
    enum TokenTypes : std::uint8_t { Plus, Minus, Times, Divide, Expo, OParen, CParen, Num, Func, EOL, Bad, ERR };

    struct TokenRec {
        std::uint8_t State = 0;
        long double Value = 0;
        QString FuncName; // upper case, at most five characters
    };

    // Syntax error codes (TokenError). Code 2 is not used.
    enum : int {
        errNone = 0,
        errStackFull = 1,
        errOperandExpected = 3,
        errOperatorExpected = 4,
        errOParenExpected = 5,
        errOperatorOrCParenExpected = 6,
    };
    static constexpr int ParserStackSize = 31;

    TMathParser() = default;

    const QString& ParseString() const { return FInput; }
    void SetParseString(const QString& input) { FInput = input; }

    TGetVarEvent OnGetVar;
    TParseErrorEvent OnParseError;

    void Parse();

    bool ParseError() const { return FParseError; }
    long double ParseValue() const { return FParseValue; }
    int TokenError() const { return FTokenError; }
    // 1-based; after a failed evaluation the place of the error.
    int Position() const { return FPosition; }
    bool MathError() const { return FMathError; }

private:
    TokenTypes ScanToken();
    bool MatchFunctionName(const QString& upperName);
    bool LookUpVariable(const QString& name, long double& value);
    void PushToken(const TokenRec& token);
    TokenRec PopToken();
    void ShiftTo(std::uint8_t state);
    void ReduceBy(int production);
    std::uint8_t StateAfterReduce(std::uint8_t below, int nonterminal) const;

    QString FInput;
    TokenRec CurrToken;
    bool FMathError = false;
    std::array<TokenRec, ParserStackSize + 1> Stack{}; // entries 1..31
    int StackTop = 0;
    int FTokenError = 0;
    int TokenLen = 0;
    TokenTypes TokenType = EOL;
    int FPosition = 1;
    bool FParseError = false;
    long double FParseValue = 0;
};
