#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The reversible scrambler the procedure scripts and the research line are
// stored with: a text becomes upper-case hexadecimal digits and back, keyed by
// a 16-bit number. It hides text from casual reading; it is not encryption.
//
// The running key moves on as A − (key + scrambled byte) × B in 16 bits. A, B
// and the key the program's callers pass are build settings (cmake cache
// VARDA_SCRAMBLER_ADDEND, VARDA_SCRAMBLER_MULTIPLIER, VARDA_SCRAMBLER_KEY);
// empty settings mean the defaults below, which the delivered files use.
class TextScrambler
{
public:
    // Running-key parameters of PRO_EnTxt / PRO_DeTxt.
    struct TEnDe_Inp
    {
        qint32 F01 = 0;   // multiplier
        qint32 F02 = 0;   // addend
    };

    static constexpr quint16 DefaultKey = 29517;
    static constexpr quint16 DefaultAddend = 31459;
    static constexpr quint16 DefaultMultiplier = 18253;

    TextScrambler();   // the constants of this build
    TextScrambler(quint16 addend, quint16 multiplier);

    // The key the program's readers and the script packer pass.
    static quint16 builtInKey();

    QString PRO_EncStr(const QString &StrIn, quint16 KeyInp) const;
    // Empty when the text holds a pair that is not hexadecimal; a last single
    // digit is ignored.
    QString PRO_DecStr(const QString &StrIn, quint16 KeyInp) const;

    // 8-bit variant with caller-given running-key parameters and a Base64
    // alphabet output (groups of three bytes, least significant six bits first,
    // no padding). PRO_DeTxt answers empty for a text that Base64 form cannot
    // have come from.
    static QByteArray PRO_EnTxt(const QByteArray &StrIn, quint16 KeyInp, const TEnDe_Inp &EnDe_Inp);
    static QByteArray PRO_DeTxt(const QByteArray &StrIn, quint16 KeyInp, const TEnDe_Inp &EnDe_Inp);

    // Inverts every bit of every UTF-16 unit; applying it twice gives the text back.
    static QString PRO_EnDeCrypt(const QString &StrIn);

private:
    quint16 nextKey(quint16 key, quint8 scrambled) const;

    static QByteArray InternalEncrypt(const QByteArray &bytes, quint16 key, const TEnDe_Inp &params);
    static QByteArray InternalDecrypt(const QByteArray &bytes, quint16 key, const TEnDe_Inp &params);
    static QByteArray Encode(const QByteArray &group);              // 1..3 bytes -> 2..4 characters
    static bool Decode(const QByteArray &group, QByteArray &bytes);  // 2..4 characters -> 1..3 bytes
    static QByteArray PostProcess(const QByteArray &bytes);          // after encrypting: to text
    static bool PreProcess(const QByteArray &text, QByteArray &bytes); // before decrypting: to bytes

    quint16 m_addend;
    quint16 m_multiplier;
};
