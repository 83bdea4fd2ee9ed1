#include "webhook/endpoint/endpoint.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <atomic>
#include <future>

#include "shared/awaiting.h"
#include "support/printing.h"
#include "webhook/endpoint/endpointpolicy.h"
#include "webhook/endpoint/rawclient.h"

using namespace Corvex::Webhook;

namespace {

const QByteArray page = "http://127.0.0.1:8000";

/// Counts log lines from any thread, instead of printing them.
class LineCounter {
public:
  LineCounter() {
    lines() = 0;
    m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++lines(); });
  }
  ~LineCounter() { qInstallMessageHandler(m_previous); }
  static std::atomic<quint64>& lines() {
    static std::atomic<quint64> count{0};
    return count;
  }

private:
  QtMessageHandler m_previous;
};

class Endpoint : public testing::Test {
protected:
  void SetUp() override { start({}); }

  void start(const EndpointLimits& limits) {
    endpoint = std::make_unique<MessageEndpoint>(limits);
    QString error;
    ASSERT_TRUE(endpoint->start(&error)) << error.toStdString();
    endpoint->setAllowedOrigins({QString::fromLatin1(page)});
    QObject::connect(endpoint.get(), &MessageEndpoint::messageReceived, endpoint.get(),
                     [this](const PageMessage& message) {
                       texts.append(message.text());
                       lastWait = message.waitId();
                     });
    QObject::connect(endpoint.get(), &MessageEndpoint::waitUnanswered, endpoint.get(),
                     [this](quint64 id) { unanswered.push_back(id); });
  }

  quint16 port() const { return quint16(endpoint->place().section(u'/', 0, 0).toUInt()); }

  QByteArray ownHost() const { return "127.0.0.1:" + QByteArray::number(port()); }

  /// The path and the "?" that every message stands after.
  QByteArray path() const { return '/' + endpoint->place().section(u'/', 1).toLatin1() + "/?"; }

  QByteArray head(const QByteArray& line, const QByteArray& more = "Origin: " + page + "\r\n") const {
    return line + " HTTP/1.1\r\nHost: " + ownHost() + "\r\n" + more;
  }

  QByteArray get(const QByteArray& message) const { return head("GET " + path() + message) + "\r\n"; }

  QByteArray postHead(const QByteArray& query, int length) const {
    return head("POST " + path() + query) + "Content-Length: " + QByteArray::number(length) + "\r\n\r\n";
  }

  QByteArray post(const QByteArray& query, const QByteArray& body) const { return postHead(query, body.size()) + body; }

  RawReply ask(const QByteArray& request) const { return RawClient(port()).exchange(request); }

  /// Begins a wait on a thread that plays the page, and returns when its message is here.
  std::future<RawReply> beginWait(const QByteArray& message) {
    std::future<RawReply> reply = std::async(std::launch::async, [this, message] { return ask(get(message)); });
    EXPECT_TRUE(comes(endpoint.get(), &MessageEndpoint::messageReceived));
    EXPECT_NE(lastWait, 0u);
    return reply;
  }

  QStringList delivered() {
    endpoint->deliver();
    return std::exchange(texts, {});
  }

  quint64 refused(const char* kind) const { return endpoint->refused().value(QString::fromLatin1(kind)); }

  LineCounter counter;
  QStringList texts;
  quint64 lastWait = 0;
  std::vector<quint64> unanswered;
  std::unique_ptr<MessageEndpoint> endpoint;
};

TEST_F(Endpoint, TakesMessagesAsTheyStandInTheRequest) {
  RawClient client(port());
  const QByteArray raw = "logevent1&event=click&object=%u20AC%26%3D%25+x&a=%zz";
  const RawReply reply = client.exchange(get(raw));
  EXPECT_EQ(reply.status, 200);
  EXPECT_TRUE(reply.body.isEmpty());
  EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), page);
  EXPECT_EQ(reply.header("Vary"), QByteArray("Origin"));
  EXPECT_EQ(reply.header("Cache-Control"), QByteArray("no-store"));

  // On the same connection, in pieces: a body in UTF-8 after its head.
  client.send(postHead("logevent2&", 10) + "event=");
  EXPECT_EQ(client.exchange("%\xE2\x82\xAC").status, 200);
  EXPECT_EQ(client.exchange(get("debuglog=a?b")).status, 200);
  EXPECT_EQ(delivered(),
            (QStringList{QString::fromLatin1(raw), QStringLiteral(u"logevent2&event=%\u20AC"), "debuglog=a?b"}));
  EXPECT_EQ(endpoint->accepted(), 3u);
  EXPECT_EQ(LineCounter::lines(), 0u);
}

TEST_F(Endpoint, DeliversThroughTheEventLoopInTheOrderOfStamps) {
  for (const char* text : {"logevent30&c", "logevent10&a", "debuglog=x", "logevent20&b"}) {
    ASSERT_EQ(ask(get(text)).status, 200);
  }
  EXPECT_TRUE(texts.isEmpty());
  EXPECT_TRUE(comes(endpoint.get(), &MessageEndpoint::messageReceived));
  EXPECT_EQ(texts, (QStringList{"logevent10&a", "logevent20&b", "logevent30&c", "debuglog=x"}));
}

TEST_F(Endpoint, AReceiverMayWaitForLaterMessagesOrDeleteTheEndpoint) {
  for (const char* text : {"logevent1", "logevent2", "logevent3"}) {
    ASSERT_EQ(ask(get(text)).status, 200);
  }
  QStringList seen;
  QObject::connect(endpoint.get(), &MessageEndpoint::messageReceived, endpoint.get(), [&](const PageMessage& message) {
    seen.append(message.text());
    if (seen.size() == 1) {
      ASSERT_EQ(ask(get("logevent4")).status, 200);
      EXPECT_TRUE(comes(endpoint.get(), &MessageEndpoint::messageReceived));
      EXPECT_EQ(seen.size(), 4);
    }
  });
  endpoint->deliver();
  EXPECT_EQ(seen, (QStringList{"logevent1", "logevent2", "logevent3", "logevent4"}));

  ASSERT_EQ(ask(get("logevent5")).status, 200);
  ASSERT_EQ(ask(get("logevent6")).status, 200);
  QObject::connect(endpoint.get(), &MessageEndpoint::messageReceived, [&] { endpoint.reset(); });
  endpoint->deliver();
  EXPECT_EQ(seen.last(), QStringLiteral("logevent5"));
}

TEST_F(Endpoint, LetsInOnlyItsOwnPages) {
  const QByteArray origin = "Origin: " + page + "\r\n";
  const QByteArray evil = "Origin: http://127.0.0.1:8001\r\n";
  const struct {
    const char* kind;
    QByteArray request;
  } requests[] = {
      {"host", "GET " + path() + "a HTTP/1.1\r\nHost: localhost:" + QByteArray::number(port()) + "\r\n" + origin},
      {"host", "GET " + path() + "a HTTP/1.1\r\nHost: 127.0.0.1\r\n" + origin},
      {"host", "GET " + path() + "a HTTP/1.0\r\n" + origin},
      {"host", head("GET " + path() + "a", origin) + "Host: other.example\r\n"},
      {"origin", head("GET " + path() + "a", evil)},
      {"origin", head("GET " + path() + "a", "")},
      {"origin", head("GET " + path() + "a", "Origin: null\r\n")},
      {"origin", head("GET " + path() + "a", origin + evil)},
      {"origin", head("GET " + path() + "a", "Origin: http://127.0.0.1:8000/\r\n")},
      {"origin", head("GET " + path() + "a", evil + "Referer: http://127.0.0.1:8000/a\r\n")},
      {"origin", head("GET " + path() + "a", "Referer: http://127.0.0.1:80001/a\r\n")},
      {"origin", head("OPTIONS " + path() + "a", evil)},
      {"method", head("PUT " + path() + "a", origin)},
      {"method", head("DELETE " + path() + "a", origin)},
      {"path", head("GET /favicon.ico", origin)},
      {"path", head("GET /?a", origin)},
      {"path", head("GET /0123456789abcdef0123456789abcdef/?a", origin)},
      {"path", head("GET http://" + ownHost() + path() + "a", origin)},
      {"size", head("POST " + path() + "a", origin) + "Transfer-Encoding: chunked\r\n"},
      {"size", head("POST " + path() + "a", origin) + "Content-Length: 1048577\r\n"},
  };
  QMap<QString, quint64> expected = endpoint->refused();
  for (const auto& row : requests) {
    const RawReply reply = ask(row.request + "\r\n");
    EXPECT_EQ(reply.status, row.kind == QByteArray("size") ? 413 : 403) << row.request.toStdString();
    const bool mayRead = row.kind != QByteArray("host") && row.kind != QByteArray("origin");
    EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), mayRead ? page : QByteArray()) << row.request.toStdString();
    ++expected[QString::fromLatin1(row.kind)];
  }
  EXPECT_EQ(endpoint->refused(), expected);
  EXPECT_EQ(LineCounter::lines(), std::size(requests));
  EXPECT_TRUE(delivered().isEmpty());
}

TEST_F(Endpoint, KnowsAPageThatSendsNoOriginByItsReferer) {
  EXPECT_EQ(ask(head("GET " + path() + "a", "Referer: http://127.0.0.1:8000/deep/page?x\r\n") + "\r\n").status, 200);
  endpoint->setAllowedOrigins({QStringLiteral("null")});
  EXPECT_EQ(ask(head("GET " + path() + "b", "Origin: null\r\n") + "\r\n").status, 200);
  EXPECT_EQ(ask(head("GET " + path() + "c", "Referer: file:///a.html\r\n") + "\r\n").status, 403);
  EXPECT_EQ(ask(get("d")).status, 403);
  EXPECT_EQ(delivered(), (QStringList{"a", "b"}));
}

TEST_F(Endpoint, AnswersTheBrowsersQuestionBeforeARequest) {
  const RawReply reply = ask(head("OPTIONS " + path() + "logevent1") +
                             "Access-Control-Request-Method: POST\r\nAccess-Control-Request-Headers: x-wrapped\r\n"
                             "Access-Control-Request-Private-Network: true\r\n\r\n");
  EXPECT_EQ(reply.status, 204);
  const struct {
    const char* name;
    QByteArray value;
  } headers[] = {
      {"Access-Control-Allow-Origin", page},          {"Access-Control-Allow-Methods", "GET, POST"},
      {"Access-Control-Allow-Headers", "x-wrapped"},  {"Access-Control-Allow-Private-Network", "true"},
      {"Access-Control-Allow-Local-Network", "true"},
  };
  for (const auto& header : headers) {
    EXPECT_EQ(reply.header(header.name), header.value) << header.name;
  }
  EXPECT_TRUE(delivered().isEmpty());
}

TEST_F(Endpoint, TakesABodyUpToItsLimitAndDoesNotReadALargerOne) {
  const QByteArray body(1024 * 1024, 'x');
  EXPECT_EQ(ask(post("logevent1&", body)).status, 200);
  RawClient client(port());
  client.send(postHead("logevent2&", body.size() + 1));
  EXPECT_EQ(client.receive().status, 413);
  EXPECT_EQ(client.receive().status, 0) << "the connection ends with the refusal";
  const QStringList got = delivered();
  ASSERT_EQ(got.size(), 1);
  EXPECT_EQ(got[0].size(), 10 + body.size());
}

TEST_F(Endpoint, AnswersAWait) {
  std::future<RawReply> confirm = beginWait("waitForConfirm5");
  const quint64 first = lastWait;
  std::future<RawReply> prompt = beginWait("waitForPrompt&6");
  EXPECT_NE(lastWait, first);
  EXPECT_TRUE(endpoint->answerWait(lastWait, QStringLiteral(u"__corvex__promptResult: \u20AC")));
  EXPECT_TRUE(endpoint->answerWait(first, QStringLiteral("true")));
  EXPECT_FALSE(endpoint->answerWait(first, QStringLiteral("false")));
  EXPECT_FALSE(endpoint->answerWait(0, QString()));
  const RawReply reply = prompt.get();
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, QByteArray("__corvex__promptResult: \xE2\x82\xAC"));
  EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), page);
  EXPECT_EQ(confirm.get().body, QByteArray("true"));
  EXPECT_TRUE(unanswered.empty());
}

TEST_F(Endpoint, AWaitEndsWithItsTimeWithItsPageAndWithTheEndpoint) {
  EndpointLimits limits;
  limits.waitTime = 1;
  start(limits);
  // The driver's thread runs no events here.
  const RawReply late = ask(get("waitForConfirm1"));
  EXPECT_EQ(late.status, 200);
  EXPECT_TRUE(late.body.isEmpty());
  EXPECT_TRUE(comes(endpoint.get(), &MessageEndpoint::waitUnanswered));
  EXPECT_EQ(unanswered, std::vector<quint64>{lastWait});
  EXPECT_EQ(delivered(), QStringList{"waitForConfirm1"});
  EXPECT_FALSE(endpoint->answerWait(lastWait, QStringLiteral("true")));

  unanswered.clear();
  start({});
  RawClient gone(port());
  gone.send(get("waitForPrompt&2"));
  EXPECT_TRUE(comes(endpoint.get(), &MessageEndpoint::messageReceived));
  gone.close();
  EXPECT_TRUE(comes(endpoint.get(), &MessageEndpoint::waitUnanswered));
  EXPECT_FALSE(endpoint->answerWait(lastWait, QStringLiteral("true")));

  std::future<RawReply> stopped = beginWait("waitForConfirm3");
  endpoint->stop();
  EXPECT_EQ(stopped.get().status, 200);
  EXPECT_FALSE(endpoint->answerWait(lastWait, QStringLiteral("true")));
  EXPECT_FALSE(RawClient(port()).isConnected());
}

TEST_F(Endpoint, WhatAPageWasToldHadArrivedOutlivesTheStop) {
  EXPECT_EQ(ask(get("logevent1")).status, 200);
  endpoint->stop();
  EXPECT_TRUE(comes(endpoint.get(), &MessageEndpoint::messageReceived));
  QString error;
  ASSERT_TRUE(endpoint->start(&error));
  EXPECT_EQ(ask(get("logevent2")).status, 200);
  EXPECT_EQ(delivered(), (QStringList{"logevent1", "logevent2"}));
}

TEST_F(Endpoint, BoundsRequestsInFlightAndMessagesNotTaken) {
  EndpointLimits limits;
  limits.requests = 2;
  limits.undelivered = 200;
  start(limits);
  std::future<RawReply> wait = beginWait("waitForConfirm1");
  const quint64 waitId = lastWait;
  RawClient half(port());
  half.send(postHead("logevent2&", 3) + "a=");
  // The head of the half request has been read when its connection's next answer could come; ask until it counts.
  QElapsedTimer patience;
  patience.start();
  RawReply reply;
  do {
    reply = ask(get("debuglog=" + QByteArray::number(patience.elapsed())));
    endpoint->deliver();
  } while (reply.status == 200 && !patience.hasExpired(10000));
  EXPECT_EQ(reply.status, 503);
  EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), page);
  EXPECT_EQ(half.exchange("1").status, 200);
  EXPECT_TRUE(endpoint->answerWait(waitId, QStringLiteral("true")));
  EXPECT_EQ(wait.get().body, QByteArray("true"));

  delivered();
  EXPECT_EQ(ask(get(QByteArray(60, 'a'))).status, 200);
  EXPECT_EQ(ask(get(QByteArray(60, 'b'))).status, 503);
  EXPECT_EQ(delivered().size(), 1);
  EXPECT_EQ(ask(get("logevent1&event=" + QByteArray(60, 'c'))).status, 503) << "its parts count, too";
  EXPECT_EQ(refused("busy"), 3u);
}

TEST_F(Endpoint, CountsMessagesUntilTheyAreDelivered) {
  EndpointLimits limits;
  limits.undelivered = 200;
  start(limits);
  int status = 0;
  QObject::connect(endpoint.get(), &MessageEndpoint::messageReceived, endpoint.get(), [&](const PageMessage& message) {
    if (message.text() == QLatin1String("logevent1")) {
      status = ask(get(QByteArray(60, 'x'))).status;
    }
  });
  EXPECT_EQ(ask(get("logevent1")).status, 200);
  EXPECT_EQ(ask(get(QByteArray(60, 'y'))).status, 200);
  EXPECT_EQ(delivered().size(), 2);
  EXPECT_EQ(status, 503);
  EXPECT_EQ(ask(get(QByteArray(60, 'z'))).status, 200);
}

TEST_F(Endpoint, ConnectionsThatAreClosedUnusedAreNoRequests) {
  EndpointLimits limits;
  limits.connections = 1;
  start(limits);
  // Browsers open connections ahead of their requests. The next one is served when this one is gone.
  std::make_unique<RawClient>(port()).reset();
  EXPECT_EQ(ask(get("logevent1")).status, 200);
  EXPECT_EQ(refused("malformed"), 0u);
}

TEST_F(Endpoint, DropsSlowAndSilentConnectionsAndGoesOn) {
  EndpointLimits limits;
  limits.requestTime = 50;
  limits.connections = 4;
  start(limits);
  std::vector<std::unique_ptr<RawClient>> slow;
  for (const QByteArray& begin :
       {QByteArray(), QByteArray("GET /?a"), head("GET " + path() + "a"), postHead("a", 9) + "x"}) {
    slow.push_back(std::make_unique<RawClient>(port()));
    slow.back()->send(begin);
  }
  for (const auto& client : slow) {
    EXPECT_EQ(client->receive().status, 0);
  }
  EXPECT_EQ(ask(get("logevent1")).status, 200);
  EXPECT_EQ(delivered(), QStringList{"logevent1"});
  EXPECT_EQ(refused("malformed"), 3u);
}

TEST_F(Endpoint, ServesAPageThroughHoweverManyConnectionsOfOthers) {
  RawClient known(port());
  EXPECT_EQ(known.exchange(get("logevent1")).status, 200);
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 400; ++i) {
    slow.push_back(std::make_unique<RawClient>(port()));
    slow.back()->send("GET /");
  }
  QElapsedTimer elapsed;
  elapsed.start();
  EXPECT_EQ(ask(get("logevent2")).status, 200);
  EXPECT_EQ(known.exchange(get("logevent3")).status, 200) << "one that was let in once does not go for others";
  EXPECT_LT(elapsed.elapsed(), 3000);
  EXPECT_EQ(delivered().size(), 3);
}

TEST_F(Endpoint, TellsNobodyItsSecret) {
  QStringList lines;
  static QStringList* told = nullptr;
  told = &lines;
  const auto previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { told->append(line); });
  const QByteArray secretPath = path().left(path().lastIndexOf('/'));
  for (const QByteArray& target : {path() + "a", secretPath + "?a", secretPath.mid(1) + "a"}) {
    EXPECT_EQ(ask(head("PUT " + target) + "\r\n").status / 100, 4) << target.toStdString();
  }
  const RawReply reply = ask(head("GET /?a") + "\r\n");
  for (int i = 0; i < 50; ++i) {
    ask(head("GET /?a") + "\r\n");
  }
  endpoint->stop();
  qInstallMessageHandler(previous);
  const QString secret = endpoint->place().section(u'/', 1);
  EXPECT_EQ(secret.size(), 32);
  EXPECT_FALSE(reply.body.contains(secret.toLatin1()));
  EXPECT_EQ(lines.size(), 21);
  EXPECT_TRUE(lines.filter(secret).isEmpty()) << lines.join(u'\n').toStdString();
  MessageEndpoint other;
  QString error;
  ASSERT_TRUE(other.start(&error));
  EXPECT_NE(other.place().section(u'/', 1), secret);
}

TEST_F(Endpoint, AHalfClosedRequestIsTakenIfItIsWhole) {
  RawClient whole(port());
  whole.send(get("logevent1"));
  whole.finishSending();
  EXPECT_EQ(whole.receive().status, 200);
  RawClient half(port());
  half.send(postHead("logevent2&", 9) + "a=1");
  half.finishSending();
  EXPECT_NE(half.receive().status, 200);
  EXPECT_EQ(delivered(), QStringList{"logevent1"});
}

/// What an endpoint that anybody on the machine can reach has to stand.
QByteArrayList badRequests(const QByteArray& ownHost, const QByteArray& path) {
  const QByteArray host = "Host: " + ownHost + "\r\nOrigin: " + page + "\r\n";
  return {
      "\r\n\r\n\r\n",
      "GET",
      QByteArray("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11) + QByteArray(300, '\xff'),
      "GET " + path + "logevent1 HTTP/9.9\r\n" + host + "\r\n",
      "GET  HTTP/1.1\r\n" + host + "\r\n",
      "POST " + path + "logevent1 HTTP/1.1\r\n" + host + "Content-Length: 99999999999999999999999\r\n\r\nx",
      "POST " + path + "logevent1 HTTP/1.1\r\n" + host + "Content-Length: -1\r\n\r\nx",
      "POST " + path + "logevent1 HTTP/1.1\r\n" + host + "Content-Length: 2000000\r\n\r\n" + QByteArray(5000, 'x'),
      "POST " + path + "logevent1 HTTP/1.1\r\n" + host + "Content-Length: 100\r\n\r\nhalf",
      "POST " + path + "logevent1 HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\nzz\r\n",
      "GET " + path + QByteArray(150 * 1024, 'u') + " HTTP/1.1\r\n" + host + "\r\n",
      "GET " + path + "logevent1 HTTP/1.1\r\n" + host + "X: " + QByteArray(150 * 1024, 'h') + "\r\n\r\n",
      "GET " + path + "logevent1 HTTP/1.1\r\nHost: evil.example\r\n\r\n",
      host,
  };
}

TEST_F(Endpoint, StandsThousandsOfBadRequestsAndLosesNoMessage) {
  const int total = 3000;
  const QByteArrayList bad = badRequests(ownHost(), path());
  std::atomic<bool> done{false};
  std::future<int> told = std::async(std::launch::async, [&] {
    int count = 0;
    RawClient client(port());
    while (!done && client.exchange(get("logevent" + QByteArray::number(count))).status == 200) {
      ++count;
    }
    return count;
  });
  int taken = 0;
  for (int i = 0; i < total; ++i) {
    RawClient client(port());
    ASSERT_TRUE(client.isConnected()) << i;
    client.send(bad[i % bad.size()]);
    if (i % 3 == 0) {
      client.finishSending();
    }
    if (i % 15 == 0) {
      EXPECT_NE(client.receive().status, 200) << i;
    }
    if (i % 100 == 0) {
      taken += delivered().size();
    }
  }
  done = true;
  const int sent = told.get();
  EXPECT_EQ(ask(get("logevent0&last")).status, 200);
  taken += delivered().size();
  EXPECT_GT(sent, 0);
  EXPECT_EQ(taken, sent + 1);
  EXPECT_EQ(endpoint->accepted(), quint64(taken));
  for (const auto kind : {"host", "size", "malformed"}) {
    EXPECT_GT(refused(kind), 0u) << kind;
  }
}

TEST(EndpointPolicy, OriginsAreThoseThatBrowsersSend) {
  const struct {
    const char* url;
    const char* origin;
  } rows[] = {
      {"http://127.0.0.1:8000/a?b#c", "http://127.0.0.1:8000"},
      {"http://Shop.Example:80/", "http://shop.example"},
      {"https://shop.example:443", "https://shop.example"},
      {"https://shop.example:80/", "https://shop.example:80"},
      {"http://user:secret@shop.example/", "http://shop.example"},
      {"http://[::1]:8000/", "http://[::1]:8000"},
      {"http://b\xC3\xBC\x63her.example/", "http://xn--bcher-kva.example"},
      {"blob:https://shop.example/1234", "https://shop.example"},
      {"file:///home/a.html", "null"},
      {"data:text/html,a", "null"},
      {"about:blank", ""},
      {"", ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(originOf(QString::fromUtf8(row.url)), QString::fromLatin1(row.origin)) << row.url;
  }
}

}  // namespace
