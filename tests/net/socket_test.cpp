/*
 * Pins the text frames that the socket exchanges with a fake server. Frames the client sends take
 * rising numbers in "cid", beginning with the handshake, and an answer names the number it belongs
 * to in "rid".
 */
#include "net/realtime/socket.hpp"

#include <gmock/gmock.h>

#include "fakes/network.hpp"

namespace orvenda::Realtime {
namespace {

using testing::ElementsAre;

class ChannelProtocol : public testing::Test, BasicListener {
protected:
    ChannelProtocol() {
        // The handshake carries the token, so it must be set before the server accepts the
        // connection.
        socket.setAuthToken("t");
        server.Accept();
    }

    fakes::WebSockets network;
    // Declared between the other two on purpose: it needs the network, and its construction must
    // already have created the peer that the next member looks up.
    Socket socket{network, {.listener = this}};
    fakes::SocketPeer& server = *network.peers.at(0);

private:
    void onConnected(Socket&) override {}
    void onDisconnected(Socket&) override {}
    void onConnectError(Socket&, const std::string&) override {}
    void onAuthentication(Socket&, bool) override {}
    void onSetAuthToken(const std::string&, Socket&) override {}
};

TEST_F(ChannelProtocol, AcknowledgementsAreMatchedByNumberInBothDirections) {
    std::vector<std::string> answers;
    socket.publish("c", 1);
    socket.emit("ask", 2, [&](const std::string& name, const JsonNode& error, const JsonNode& data) {
        answers.push_back(name + ' ' + error.Text() + ' ' + data.Text());
    });
    socket.on("quiz", [](const std::string& name, const JsonNode& data, const Emitter::Ackcall& reply) {
        reply(name, nullptr, data);
    });
    // Number 1 was the handshake, 2 the publish and 3 the question. The answer to 2 has no
    // callback, and the second answer to 3 finds its callback already used. The server's own 40
    // comes back as the "rid" of the reply.
    for (const char* frame : {R"({"rid":2,"data":"no"})", R"({"rid":3,"data":"yes"})", R"({"rid":3,"data":"again"})",
                              R"({"event":"quiz","data":5,"cid":40})"}) {
        server.Say(frame);
    }
    EXPECT_THAT(answers, ElementsAre(R"(ask null "yes")"));
    EXPECT_THAT(server.TakeSent(),
                ElementsAre(R"({"event":"#handshake","data":{"authToken":"t"},"cid":1})",
                            R"({"event":"#publish","data":{"channel":"c","data":1},"cid":2})",
                            R"({"event":"ask","data":2,"cid":3})", R"({"error":null,"data":5,"rid":40})"));
}

TEST_F(ChannelProtocol, TheHandshakeAnswerSubscribesTheListedChannels) {
    socket.createChannel("kept");
    socket.createChannel("left").unsubscribe();
    // A separate channel object of the same name is not the listed one, so "kept" is still
    // subscribed later, unlike "left".
    Socket::Channel{"kept", socket}.unsubscribe();
    // Drops the frames sent so far, leaving only what the handshake's answer triggers.
    server.TakeSent();
    server.Say(R"({"rid":1,"data":{"id":"s","isAuthenticated":false}})");
    EXPECT_THAT(server.TakeSent(), ElementsAre(R"({"event":"#subscribe","data":{"channel":"kept"},"cid":4})"));
}

}  // namespace
}  // namespace orvenda::Realtime
