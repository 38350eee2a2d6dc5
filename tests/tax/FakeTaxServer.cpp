/*
 * Plays the tax service for client tests: it accepts TLS connections on a loopback port, reads a
 * request from each, judges it and writes a JSON answer. The bytes are gathered in serve, stalls
 * and forced failures are applied in handle, and answerFor picks the answer by the end of the
 * path, checking signatures and opening packets on the way. A wrong header or signature is only
 * noted in the request's faults while the normal answer still goes out, so a test must look at
 * faults() itself. The work runs in the event loop of the thread that made the server.
 */
#include "FakeTaxServer.h"

#include "TaxTestKeys.h"

#include "platform/security/DetachedSignature.h"
#include "tax/TaxJsonValue.h"
#include "tax/TaxPacketCrypto.h"
#include "tax/TaxSigningTexts.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Unwraps an RSA-OAEP block with SHA-256 for both the label digest and the mask function; the
// sender must have used the same pair or decryption fails. Failure gives an empty array, which
// gcmDecrypt later turns down by its key length.
QByteArray oaepDecrypt(const QByteArray &cipher, const QByteArray &privatePem)
{
    BIO *bio = BIO_new_mem_buf(privatePem.constData(), int(privatePem.size()));
    EVP_PKEY *key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    EVP_PKEY_CTX *ctx = EVP_PKEY_CTX_new(key, nullptr);
    // 512 bytes hold the output of an RSA key of up to 4096 bits. size goes in as the room
    // available and comes back as the length of the plain text.
    QByteArray out(512, '\0');
    size_t size = size_t(out.size());
    // The context must be initialised first and the padding set before the two digests, which
    // apply to OAEP padding only. The chain stops at the first step that fails.
    const bool ok = EVP_PKEY_decrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) == 1
                    && EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha256()) == 1
                    && EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, EVP_sha256()) == 1
                    && EVP_PKEY_decrypt(ctx, reinterpret_cast<unsigned char *>(out.data()), &size,
                                        reinterpret_cast<const unsigned char *>(cipher.constData()),
                                        size_t(cipher.size()))
                           == 1;
    EVP_PKEY_CTX_free(ctx);
    EVP_PKEY_free(key);
    return ok ? out.left(qsizetype(size)) : QByteArray();
}

// Opens AES-256-GCM data laid out as cipher text followed by its 16-byte tag. Empty means too
// short an input, a key that is not 32 bytes or a tag that does not match; exactly 16 bytes hold
// an empty text and look the same to the caller.
QByteArray gcmDecrypt(const QByteArray &sealed, const QByteArray &key, const QByteArray &iv)
{
    if (sealed.size() < 16 || key.size() != 32)
        return {};
    const QByteArray cipher = sealed.left(sealed.size() - 16);
    QByteArray tag = sealed.right(16);
    QByteArray plain(cipher.size() + 16, '\0');
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    int total = 0;
    // The algorithm is chosen first without key or iv, so that the iv length can be set before the
    // second init reads that many bytes.
    bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
              && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, int(iv.size()), nullptr) == 1
              && EVP_DecryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                                    reinterpret_cast<const unsigned char *>(iv.constData()))
                     == 1
              && EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char *>(plain.data()), &len,
                                   reinterpret_cast<const unsigned char *>(cipher.constData()), int(cipher.size()))
                     == 1;
    // Saved here because EVP_DecryptFinal_ex writes its own count into len.
    total = len;
    // GCM compares the tag in the final call, so it has to be set before that. Until the
    // comparison succeeds the decrypted bytes are unproven, and they are not returned.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, tag.data()) == 1
         && EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(plain.data()) + total, &len) == 1;
    EVP_CIPHER_CTX_free(ctx);
    return ok ? plain.left(total) : QByteArray();
}

// Turns a member that cannot be read into an empty string. A missing field thus ends as a
// signature fault instead of breaking off the checks that follow.
QString text(const TaxJsonValue &root, const QString &path)
{
    try {
        return root.at(path).text();
    } catch (...) {
        return QString();
    }
}

} // namespace

// Changes the default TLS configuration of the whole process. Requests take their copy of it when
// they are set up, so call this before a client connects.
void FakeTaxServer::trustTestCa()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromData(TaxTestKeys::get().caCertificatePem));
    QSslConfiguration::setDefaultConfiguration(tls);
}

FakeTaxServer::FakeTaxServer() : m_server(std::make_unique<QSslServer>())
{
    const TaxTestKeys &keys = TaxTestKeys::get();
    QSslConfiguration tls;
    tls.setLocalCertificate(QSslCertificate(keys.tlsCertificatePem));
    tls.setPrivateKey(QSslKey(keys.tlsKeyPem, QSsl::Rsa));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server->setSslConfiguration(tls);
    // Port 0 lets the system pick a free port, so several servers can run side by side; baseUrl
    // reads the chosen one back.
    m_server->listen(QHostAddress::LocalHost, 0);
    // Several connections may be waiting when the signal is handled, hence the loop. The cast
    // holds because QSslServer creates its sockets as QSslSocket.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            serve(static_cast<QSslSocket *>(socket));
    });
}

QString FakeTaxServer::baseUrl() const
{
    return u"https://127.0.0.1:%1/"_s.arg(m_server->serverPort());
}

// Counts recorded requests by the end of their path, including those that were stalled or answered
// with a forced failure.
int FakeTaxServer::count(const QString &pathEnd) const
{
    int n = 0;
    for (const Request &request : requests)
        n += request.path.endsWith(pathEnd) ? 1 : 0;
    return n;
}

QStringList FakeTaxServer::faults() const
{
    QStringList all;
    for (const Request &request : requests)
        for (const QString &fault : request.faults)
            all.append(request.path + u": "_s + fault);
    return all;
}

// Collects one request per connection. The buffer is shared with the lambda, so it lives as long
// as the socket's connection to it, and each readyRead parses from the start again until headers
// and body are complete.
void FakeTaxServer::serve(QSslSocket *socket)
{
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        qsizetype length = 0;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        // The second word of the request line: "POST /a/GET_TOKEN HTTP/1.1" gives "/a/GET_TOKEN".
        // Splitting at the line feed leaves a carriage return on the header lines, which trimmed()
        // removes below.
        request.path = QString::fromLatin1(lines.first().split(' ').value(1));
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines.at(i).indexOf(':');
            if (colon > 0)
                request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
        }
        // Without the header the value is empty and converts to 0, so the request counts as
        // complete with an empty body. The 4 added below is the blank line's "\r\n\r\n".
        length = request.headers.value("content-length").toLongLong();
        if (buffer->size() < end + 4 + length)
            return;
        request.body = buffer->mid(end + 4, length);
        buffer->clear();
        handle(socket, std::move(request));
    });
}

// Records the request and answers it. A stalled one is recorded unchecked and its socket stays
// open without an answer, so the client has to give up by itself.
void FakeTaxServer::handle(QSslSocket *socket, Request request)
{
    for (const QString &stall : std::as_const(stalls))
        if (request.path.endsWith(stall)) {
            requests.append(request);
            return;
        }
    int status = 200;
    QByteArray body;
    bool told = false;
    // If several keys match the path, the last one visited wins, and QHash has no fixed order;
    // keep the keys of one test distinct.
    for (auto failure = failures.cbegin(); failure != failures.cend(); ++failure)
        if (request.path.endsWith(failure.key())) {
            status = failure->status;
            body = failure->body;
            told = true;
        }
    QByteArray normal = "{}";
    // Runs for a forced failure too, so its signature is still checked and the timestamp and
    // reference counters still advance. An exception, such as from a body that does not parse,
    // becomes a fault and leaves "{}" as the normal answer.
    try {
        normal = answerFor(request);
    } catch (const std::exception &error) {
        request.faults.append(QString::fromUtf8(error.what()));
    }
    if (!told)
        body = normal;
    // Recorded before the answer is written, so a client that has its answer finds the request
    // already in the list.
    requests.append(request);
    socket->write("HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Bad Request")
                  + "\r\nConnection: close\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->disconnectFromHost();
}

// Compares the headers and then verifies the body's signature over a text the caller rebuilt from
// the request and the server's own token. The token request passes withToken as false, since no
// token exists yet.
void FakeTaxServer::checkSigned(Request &request, const QByteArray &signingText, bool withToken)
{
    const QByteArray stamp = request.headers.value("timestamp");
    if (stamp.isEmpty() || request.headers.value("requesttraceid") != stamp)
        request.faults.append(u"timestamp headers"_s);
    if (withToken && request.headers.value("authorization") != "Bearer " + token.toUtf8())
        request.faults.append(u"authorization"_s);
    if (request.headers.value("accept") != "application/json")
        request.faults.append(u"accept"_s);
    const TaxJsonValue root = TaxJsonValue::parse(QString::fromUtf8(request.body));
    const QByteArray signature = QByteArray::fromBase64(text(root, u"signature"_s).toLatin1());
    if (!DetachedSignature::verify(signingText, signature, TaxTestKeys::get().taxpayerPublicPem))
        request.faults.append(u"signature"_s);
}

// Reverses the client's sealing: RSA unwraps the key, AES-GCM opens the data, and the XOR with the
// same key is undone by applying it again. A packet that does not open is noted, and its signature
// is checked all the same.
void FakeTaxServer::openPacket(Request &request)
{
    const TaxJsonValue root = TaxJsonValue::parse(QString::fromUtf8(request.body));
    const TaxJsonValue &packet = root.at(u"packets[0]"_s);
    const QByteArray keyHex = oaepDecrypt(QByteArray::fromBase64(text(packet, u"symmetricKey"_s).toLatin1()),
                                          TaxTestKeys::get().serverPrivatePem);
    // The wrapped key is hex text, not raw bytes: 64 characters give the 32 bytes that gcmDecrypt
    // demands.
    const QByteArray key = QByteArray::fromHex(keyHex);
    const QByteArray iv = QByteArray::fromHex(text(packet, u"iv"_s).toLatin1());
    const QByteArray mixed = gcmDecrypt(QByteArray::fromBase64(text(packet, u"data"_s).toLatin1()), key, iv);
    if (mixed.isEmpty())
        request.faults.append(u"the packet does not open"_s);
    request.invoice = TaxPacketCrypto::XorWithKey(mixed, key);
    const QString stamp = QString::fromLatin1(request.headers.value("timestamp"));
    // The order is part of the signature: the token, the packet's fields in alphabetical order,
    // then the stamp twice, all joined by '#'. Moving one entry makes every packet fail.
    const QStringList signing = {token,
                                 text(packet, u"data"_s),
                                 text(packet, u"dataSignature"_s),
                                 text(packet, u"encryptionKeyId"_s),
                                 text(packet, u"fiscalId"_s),
                                 text(packet, u"iv"_s),
                                 text(packet, u"packetType"_s),
                                 packet.at(u"retry"_s).text(),
                                 text(packet, u"symmetricKey"_s),
                                 text(packet, u"uid"_s),
                                 stamp,
                                 stamp};
    checkSigned(request, signing.join(u'#').toUtf8(), true);
}

// Parses the body before looking at the path, so each request needs a readable JSON body, even one
// whose answer does not depend on it.
QByteArray FakeTaxServer::answerFor(Request &request)
{
    const QString stamp = QString::fromLatin1(request.headers.value("timestamp"));
    const TaxJsonValue root = TaxJsonValue::parse(QString::fromUtf8(request.body));
    const QString memoryId = text(root, u"packet.fiscalId"_s);
    if (request.path.endsWith(u"GET_SERVER_INFORMATION"_s)) {
        // Each request moves the clock by one, the first to 1700000000001, which lets a test tell
        // which stamp the client signed with. In the template %1 stands twice and one arg() fills
        // both.
        ++timestamp;
        return QStringLiteral(R"({"signature":null,"timestamp":%1,"result":{"data":{"serverTime":%1,"publicKeys":[{"key":"%2","id":"key-7","algorithm":"RSA","purpose":1}]}}})")
            .arg(timestamp)
            .arg(TaxTestKeys::get().serverPublicBody)
            .toUtf8();
    }
    if (request.path.endsWith(u"GET_TOKEN"_s)) {
        checkSigned(request, TaxSigningTexts::token(text(root, u"packet.data.username"_s), stamp).toUtf8(), false);
        return QStringLiteral(R"({"result":{"data":{"token":"%1","expiresIn":3600}}})").arg(token).toUtf8();
    }
    if (request.path.endsWith(u"normal-enqueue"_s)) {
        openPacket(request);
        // Padded to eight digits: the second packet gets a00000002-0000-0000-0000. Clearing
        // requests does not reset the counter.
        ++m_references;
        return QStringLiteral(R"({"timestamp":%1,"result":[{"uid":"u","referenceNumber":"a%2-0000-0000-0000","packetType":"INVOICE.V01"}]})")
            .arg(timestamp)
            .arg(m_references, 8, 10, QLatin1Char('0'))
            .toUtf8();
    }
    if (request.path.endsWith(u"INQUIRY_BY_REFERENCE_NUMBER"_s)) {
        const QString reference = text(root, u"packet.data.referenceNumber[0]"_s);
        checkSigned(request,
                    TaxSigningTexts::inquiryByReferenceNumber(token, memoryId, reference, stamp).toUtf8(), true);
        return QStringLiteral(R"({"result":{"data":[{"referenceNumber":"%1","status":"%2","data":{"error":[],"warning":[]}}]}})")
            .arg(reference, verdictStatus)
            .toUtf8();
    }
    if (request.path.endsWith(u"INQUIRY_BY_UID"_s)) {
        const QString uid = text(root, u"packet.data[0].uid"_s);
        checkSigned(request, TaxSigningTexts::inquiryByUid(token, memoryId, uid, stamp).toUtf8(), true);
        return QStringLiteral(R"({"result":{"data":[{"uid":"%1","status":"%2"}]}})").arg(uid, verdictStatus).toUtf8();
    }
    if (request.path.endsWith(u"GET_SERVICE_STUFF_LIST"_s))
        return R"({"result":{"data":{"items":[{"id":"2330000000017","description":"چای"}]}}})";
    if (request.path.endsWith(u"GET_FISCAL_INFORMATION"_s)) {
        checkSigned(request, TaxSigningTexts::fiscalInformation(token, memoryId, stamp).toUtf8(), true);
        return QStringLiteral(R"({"result":{"data":{"nameTrade":"شرکت آزمون","economicCode":"14000000000","fiscalStatus":"ACTIVE"}}})").toUtf8();
    }
    if (request.path.endsWith(u"GET_ECONOMIC_CODE_INFORMATION"_s)) {
        // This lookup goes unsigned, so a timestamp header is a fault here, where checkSigned
        // demands one.
        if (request.headers.contains("timestamp") || request.headers.value("accept") != "*/*")
            request.faults.append(u"lookup headers"_s);
        const QString code = text(root, u"packet.data.economicCode"_s);
        if (code == u"99999999999"_s)
            return R"({"result":{"packetType":"ERROR","data":null}})";
        // The code 10101010101 gets a status other than ACTIVE, and 99999999999 above gets an
        // error packet without data.
        return QStringLiteral(R"({"result":{"packetType":"GET_ECONOMIC_CODE_INFORMATION","data":{"nameTrade":"بازرگانی آزمون","taxpayerStatus":"%1","nationalId":"%2"}}})")
            .arg(code == u"10101010101"_s ? u"SOMETHING_NEW"_s : u"ACTIVE"_s, code)
            .toUtf8();
    }
    request.faults.append(u"unknown path"_s);
    return "{}";
}
