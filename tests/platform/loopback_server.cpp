/*
 * Runs a small HTTP and WebSocket server on loopback, plain or with TLS, for tests of real network
 * code. One thread accepts connections and gives each a thread of its own, where `Serve` wraps the
 * socket in a `Peer` and runs the script on it. A failed handshake, read or write throws `HungUp`,
 * which ends that connection's script and nothing else. The server keeps only a pointer to the
 * certificate, which therefore has to outlive it.
 */
#include "platform/loopback_server.hpp"

#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <thread>

namespace orvenda {
namespace {

struct HungUp {};

// Ties a C object to the function that frees it, so that it is released on each way out,
// exceptions included.
template <class T, class Free>
std::shared_ptr<T> Own(T* object, Free release) {
    return {object, release};
}

// Looks for the name right after a line break, so it cannot match inside another header. The 4
// counts the line break, the colon and the blank: in "\r\nHost: a" the value starts at 4 + 4 = 8.
// The match is case-sensitive, and a missing header gives an empty string.
std::string HeaderValue(const std::string& head, const std::string& name) {
    const auto line = head.find("\r\n" + name + ": ");
    if (line == std::string::npos) return "";
    const auto value = line + name.size() + 4;
    return head.substr(value, head.find('\r', value) - value);
}

// The WebSocket handshake's proof: the client's key with the protocol's fixed suffix, hashed with
// SHA-1 and written in Base64. The 20 bytes become 28 characters and a closing null, which fit
// into 32.
std::string AcceptanceOf(const std::string& key) {
    const std::string salted = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    EVP_Digest(salted.data(), salted.size(), digest.data(), nullptr, EVP_sha1(), nullptr);
    std::array<unsigned char, 32> text{};
    return {text.data(), text.data() + EVP_EncodeBlock(text.data(), digest.data(), digest.size())};
}

}  // namespace

Certificate::Certificate(const std::string& name) : _context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto owned = Own(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    // Valid from a minute ago, so that a start in the current second is no edge case, and for an
    // hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    // Issuer and subject are the same and the certificate is signed with its own key, so a client
    // can take it as its root.
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    const auto names =
        Own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name.c_str()), X509_EXTENSION_free);
    X509_add_ext(certificate, names.get(), -1);
    // The signature covers the fields and the extension, so it comes after they are set.
    X509_sign(certificate, key.get(), EVP_sha256());

    SSL_CTX_use_certificate(Context(), certificate);
    SSL_CTX_use_PrivateKey(Context(), key.get());
    // The temporary file object is freed at the end of this statement, which closes the file, so
    // the root is complete once the constructor returns.
    PEM_write_bio_X509(Own(BIO_new_file(RootFile().c_str(), "w"), BIO_free).get(), certificate);
}

Peer::Peer(int socket, const Certificate* certificate) : _socket(socket) {
    if (!certificate) return;
    _tls = Own(SSL_new(certificate->Context()), SSL_free);
    SSL_set_fd(_tls.get(), socket);
    // Thrown before `Serve` counts the connection, so a failed handshake is not among those
    // served.
    if (SSL_accept(_tls.get()) != 1) throw HungUp{};
}

// One read may bring fewer bytes than asked for, so it goes on until the count is reached. A count
// of 0 returns at once without touching the socket.
std::string Peer::Read(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t done = 0; done < count;) {
        const long got = _tls ? SSL_read(_tls.get(), &bytes[done], static_cast<int>(count - done))
                              : read(_socket, &bytes[done], count - done);
        if (got <= 0) throw HungUp{};
        done += got;
    }
    return bytes;
}

void Peer::Write(const std::string& bytes) {
    const long written = _tls ? SSL_write(_tls.get(), bytes.data(), static_cast<int>(bytes.size()))
                              : write(_socket, bytes.data(), bytes.size());
    if (written != std::ssize(bytes)) throw HungUp{};
}

// Reads the head a byte at a time, so as to stop exactly where the body starts. The "0" in front
// makes a missing length 0 and leaves others as they are: "012" is read as 12.
std::string Peer::ReadRequest() {
    std::string head;
    while (!head.ends_with("\r\n\r\n")) head += Read(1);
    return head + Read(std::stoul("0" + HeaderValue(head, "Content-Length")));
}

void Peer::Respond(const std::string& statusAndHeaders, const std::string& body) {
    Write("HTTP/1.1 " + statusAndHeaders + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
          "\r\n\r\n" + body);
}

// The full length is announced first, so the client knows that more is due during each pause.
void Peer::Trickle(const std::string& statusAndHeaders, const std::string& body, std::chrono::milliseconds pause) {
    Write("HTTP/1.1 " + statusAndHeaders + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
          "\r\n\r\n");
    for (const char byte : body) {
        std::this_thread::sleep_for(pause);
        Write(std::string{byte});
    }
}

std::string Peer::Upgrade() {
    std::string request = ReadRequest();
    Write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
          AcceptanceOf(HeaderValue(request, "Sec-WebSocket-Key")) + "\r\n\r\n");
    return request;
}

// The tests' frames are short: the client's under 126 bytes, the server's under 64 KiB.
Peer::Frame Peer::ReadFrame() {
    // Two bytes of head and the client's four-byte mask. The low four bits of the first give the
    // opcode, the low seven of the second the length, and payload byte i is unmasked with mask
    // byte i % 4.
    const std::string head = Read(6);
    Frame frame{head[0] & 0x0f, Read(head[1] & 0x7f)};
    for (std::size_t i = 0; i < frame.payload.size(); ++i) {
        frame.payload[i] = static_cast<char>(frame.payload[i] ^ head[2 + i % 4]);
    }
    return frame;
}

void Peer::SendFrame(const std::string& payload, int opcode) {
    constexpr char kTwoBytesFollow = 126;
    // The high bit marks the frame as the last of its message. A server's frames carry no mask.
    std::string head{static_cast<char>(0x80 | opcode)};
    // A payload of 300 bytes is announced as 126, 300 >> 8 = 1, and then the low byte, 44, which
    // the cast below keeps.
    if (payload.size() >= kTwoBytesFollow) head += {kTwoBytesFollow, static_cast<char>(payload.size() >> 8)};
    Write(head + static_cast<char>(payload.size()) + payload);
}

void Peer::StaySilent() {
    while (true) Read(1);
}

LoopbackServer::LoopbackServer(std::function<void(Peer&)> script, const Certificate* certificate)
    : _script(std::move(script)), _certificate(certificate), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 lets the system pick a free one, and `getsockname` writes the choice back into the
    // address.
    if (bind(_listener, generic, size) || listen(_listener, SOMAXCONN) || getsockname(_listener, generic, &size)) {
        throw std::runtime_error{"cannot listen on loopback"};
    }
    _port = ntohs(address.sin_port);
    _acceptor = std::thread{[this] {
        // Ends when `accept` fails, as it does once the destructor shuts the listener down. Only
        // this thread touches the two lists until it is joined, so they need no lock.
        for (int socket = 0; (socket = accept(_listener, nullptr, nullptr)) >= 0;) {
            _sockets.push_back(socket);
            _threads.emplace_back(&LoopbackServer::Serve, this, socket);
        }
    }};
}

// The acceptor is joined first, so the lists stop growing. Shutting the sockets down then wakes
// scripts that wait in a read. The descriptors are closed only after the threads have ended, since
// a closed number could be given to something else while still in use.
LoopbackServer::~LoopbackServer() {
    shutdown(_listener, SHUT_RDWR);
    _acceptor.join();
    for (const int socket : _sockets) shutdown(socket, SHUT_RDWR);
    for (std::thread& thread : _threads) thread.join();
    for (const int socket : _sockets) close(socket);
    close(_listener);
}

std::string LoopbackServer::Url(const std::string& scheme, const std::string& target, const std::string& host) const {
    return scheme + (_certificate ? "s://" : "://") + host + ':' + std::to_string(_port) + target;
}

void LoopbackServer::Serve(int socket) {
    // For this thread alone: the client has to cope with a broken pipe by itself.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    // With the signal blocked, writing to a closed connection returns an error, which
    // `Peer::Write` turns into `HungUp`, instead of ending the process.
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    try {
        Peer peer{socket, _certificate};
        ++_served;
        _script(peer);
    } catch (const HungUp&) {
        // The script ends where the client left.
    }
    // Tells the client that nothing more comes. The descriptor stays open, as the destructor still
    // uses its number.
    shutdown(socket, SHUT_RDWR);
}

}  // namespace orvenda
