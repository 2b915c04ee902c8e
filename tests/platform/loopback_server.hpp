#pragma once

#include <openssl/types.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/temporary_folder.hpp"

namespace orvenda {

/// A fresh self-signed certificate, which is its own root.
class Certificate {
public:
    /// For one alternative name, such as "IP:127.0.0.1" or "DNS:localhost".
    explicit Certificate(const std::string& name);

    std::string RootFile() const { return _folder / "root.pem"; }
    SSL_CTX* Context() const { return _context.get(); }

private:
    TemporaryFolder _folder;
    std::shared_ptr<SSL_CTX> _context;
};

/// The server's end of one connection, byte by byte. Reading past its end throws, which ends the server's script.
class Peer {
public:
    static constexpr int kText = 1, kBinary = 2, kClose = 8;

    struct Frame {
        int opcode = 0;
        std::string payload;
    };

    Peer(int socket, const Certificate* certificate);

    /// An HTTP request, with its body.
    std::string ReadRequest();
    void Respond(const std::string& statusAndHeaders, const std::string& body = "");
    /// The same, but the body a byte after each `pause`, until the client hangs up.
    void Trickle(const std::string& statusAndHeaders, const std::string& body, std::chrono::milliseconds pause);
    /// Answers a WebSocket's opening request, and gives it.
    std::string Upgrade();
    Frame ReadFrame();
    void SendFrame(const std::string& payload, int opcode = kText);
    /// Says nothing until the client hangs up.
    [[noreturn]] void StaySilent();

private:
    std::string Read(std::size_t count);
    void Write(const std::string& bytes);

    int _socket;
    std::shared_ptr<SSL> _tls;
};

/// Listens on a free port of 127.0.0.1 and runs `script` for each connection, on a thread of its own.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<void(Peer&)> script, const Certificate* certificate = nullptr);
    ~LoopbackServer();

    /// `scheme` is "http" or "ws"; a server with a certificate makes it the secure one.
    std::string Url(const std::string& scheme, const std::string& target = "/",
                    const std::string& host = "127.0.0.1") const;
    /// The connections that got past the TLS handshake, if there is one.
    int Served() const { return _served; }

private:
    void Serve(int socket);

    const std::function<void(Peer&)> _script;
    const Certificate* _certificate;
    int _listener;
    int _port = 0;
    std::atomic<int> _served = 0;
    std::vector<int> _sockets;
    std::vector<std::thread> _threads;
    std::thread _acceptor;
};

}  // namespace orvenda
