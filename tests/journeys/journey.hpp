#pragma once

#include <gmock/gmock.h>

#include "harness/client.hpp"

namespace orvenda {

/// A test of the whole client, which it launches itself. A logged exception fails it, unless it takes that from `run`.
class Journey : public testing::Test {
protected:
    explicit Journey(const driver::RunOptions& options = {}) : client(options) {}
    ~Journey() override { EXPECT_THAT(run.TakeExceptions(), testing::IsEmpty()); }

    harness::Client client;
    harness::StandinLink& link = client.link;
    standin::Server& server = client.server;
    driver::Run& run = client.run;
    driver::Player& player = client.player;
};

}  // namespace orvenda
