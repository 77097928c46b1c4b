#include "Storm.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <deque>
#include <optional>
#include <random>
#include <thread>

#include "HttpReply.h"

namespace hatchery::bench {
namespace {

using Clock = std::chrono::steady_clock;

enum class Kind { Read, Write, SignIn };

// What a request is until it is sent: its text is made only then, so waiting requests hold no body.
struct Request {
  Request(Kind k, std::string l, const std::string* b = nullptr, bool c = true)
      : kind(k), line(std::move(l)), body(b), credentials(c) {}
  Kind kind;
  std::string line;                   // "GET /db/..."
  const std::string* body = nullptr;  // shared by every player
  bool credentials = true;
  std::string ownBody;  // a sign-in's
};

struct Player {
  int index = 0;
  std::string key;    // the name key of its records
  std::string name;   // the guest name (accounts only)
  std::string token;  // the bearer token (accounts only)
  int fd = -1;
  bool connecting = false;
  bool everOpened = false;
  int answeredHere = 0;  // answers on the connection open now
  std::deque<Request> queue;
  std::optional<Request> current;
  std::string out;  // the current request's text
  std::size_t sent = 0;
  HttpReply reply;
  bool gotBytes = false;
  bool resent = false;
  Clock::time_point sentAt;
  Clock::time_point startAt;
  Clock::time_point nextCycle;
  bool started = false;
};

constexpr double kSignInTimeout = 800;

double MillisSince(Clock::time_point then, Clock::time_point now) {
  return std::chrono::duration<double, std::milli>(now - then).count();
}

std::string TokenOf(const std::string& body) {
  const std::size_t key = body.find("\"access_token\"");
  if (key == std::string::npos) return {};
  const std::size_t open = body.find('"', body.find(':', key) + 1);
  const std::size_t close = open == std::string::npos ? open : body.find('"', open + 1);
  return close == std::string::npos ? std::string() : body.substr(open + 1, close - open - 1);
}

// One thread's share of the players on one epoll.
class Worker {
 public:
  Worker(const StormOptions& options, const StormBodies& bodies, std::vector<Player>& players,
         StormTally& tally)
      : options_(options), bodies_(bodies), players_(players), tally_(tally), epoll_(epoll_create1(0)) {
    host_ = "Host: " + options.host + ":" + std::to_string(options.port) + "\r\n";
  }
  ~Worker() {
    for (Player& p : players_)
      if (p.fd >= 0) close(p.fd);
    close(epoll_);
  }

  void SignIn() {
    std::mt19937_64 random(std::random_device{}());
    for (Player& p : players_) {
      std::string secret;  // 64 hexadecimal characters
      for (int i = 0; i < 4; ++i) {
        char part[17];
        std::snprintf(part, sizeof part, "%016llx", static_cast<unsigned long long>(random()));
        secret += part;
      }
      Request request(Kind::SignIn, "POST /auth/guest", nullptr, false);
      request.ownBody = R"({"name":")" + p.name + R"(","secret":")" + secret + R"("})";
      p.queue.push_back(std::move(request));
      StartNext(p);
    }
    Loop(Clock::now() + std::chrono::seconds(600), false);
  }

  void Run(Clock::time_point start, Clock::time_point end) {
    const double spread = options_.period / static_cast<double>(options_.players);
    for (Player& p : players_)
      p.startAt = start + std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double>(spread * static_cast<double>(p.index)));
    end_ = end;
    Loop(end + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options_.timeout)),
         true);
  }

  Clock::time_point lastAnswer() const { return lastAnswer_; }

 private:
  void Text(const Player& p, const Request& request, std::string& out) const {
    const std::string* body = request.body                   ? request.body
                              : request.kind == Kind::SignIn ? &request.ownBody
                                                             : nullptr;
    out.clear();
    out += request.line;
    out += " HTTP/1.1\r\n";
    out += host_;
    if (request.credentials && !p.token.empty()) out += "Authorization: Bearer " + p.token + "\r\n";
    if (body) {
      out += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body->size()) + "\r\n\r\n";
      out += *body;
    } else {
      out += "\r\n";
    }
  }

  // The game entry's reads, then the scene start: the time script and the first save.
  void Enter(Player& p) {
    p.queue.push_back({Kind::Read, "GET /db/Players/" + p.key + ".json"});
    p.queue.push_back({Kind::Read, "GET /db/EggsData/" + p.key + ".json"});
    p.queue.push_back({Kind::Read, "GET /time", nullptr, false});
    Save(p);
  }
  void Save(Player& p) {
    p.queue.push_back({Kind::Write, "PUT /db/EggsData/" + p.key + ".json", &bodies_.eggs});
    p.queue.push_back({Kind::Write, "PUT /db/Players/" + p.key + ".json", &bodies_.player});
  }

  void Loop(Clock::time_point stop, bool cycling) {
    epoll_event events[256];
    Clock::time_point lastScan{};
    for (;;) {
      const Clock::time_point now = Clock::now();
      if (now - lastScan > std::chrono::milliseconds(2)) {
        lastScan = now;
        if (Scan(now, cycling) && (!cycling || now >= end_)) return;
        if (now > stop) return;
      }
      const int n = epoll_wait(epoll_, events, 256, 2);
      for (int i = 0; i < n; ++i) OnEvent(*static_cast<Player*>(events[i].data.ptr), events[i].events);
    }
  }

  // Starts what is due, fails what is late; true when every player is idle.
  bool Scan(Clock::time_point now, bool cycling) {
    bool idle = true;
    // Sign-ins are set-up, not the storm: each may wait its turn at the password hashing.
    const auto timeout = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(cycling ? options_.timeout : kSignInTimeout));
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options_.period));
    for (Player& p : players_) {
      if (p.current && now - p.sentAt > timeout) Fail(p, "time-out");
      if (cycling && now < end_) {
        if (!p.started && now >= p.startAt) {
          p.started = true;
          p.nextCycle = p.startAt + period;
          Enter(p);
          StartNext(p);
        } else if (p.started && now >= p.nextCycle) {
          p.nextCycle += period;
          if (p.current || !p.queue.empty()) {
            ++tally_.lateCycles;
          } else {
            Save(p);
            StartNext(p);
          }
        }
      }
      if (p.current || !p.queue.empty() || (cycling && !p.started)) idle = false;
    }
    return idle;
  }

  void Watch(Player& p, std::uint32_t events, int op) {
    epoll_event event{};
    event.events = events;
    event.data.ptr = &p;
    epoll_ctl(epoll_, op, p.fd, &event);
  }

  void Connect(Player& p) {
    if (p.everOpened) ++tally_.reconnects;
    p.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    const int one = 1;
    setsockopt(p.fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(options_.port));
    inet_pton(AF_INET, options_.host.c_str(), &address.sin_addr);
    p.connecting = true;
    p.everOpened = true;
    p.answeredHere = 0;
    p.reply = HttpReply();
    const int result = connect(p.fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (result != 0 && errno != EINPROGRESS) {
      Fail(p, "connect");
      return;
    }
    Watch(p, EPOLLOUT | EPOLLIN | EPOLLRDHUP, EPOLL_CTL_ADD);
  }

  void Close(Player& p) {
    if (p.fd < 0) return;
    epoll_ctl(epoll_, EPOLL_CTL_DEL, p.fd, nullptr);
    close(p.fd);
    p.fd = -1;
    p.connecting = false;
  }

  void StartNext(Player& p) {
    if (p.current || p.queue.empty()) return;
    p.current = std::move(p.queue.front());
    p.queue.pop_front();
    Text(p, *p.current, p.out);
    p.sent = 0;
    p.gotBytes = false;
    p.resent = false;
    p.sentAt = Clock::now();
    if (p.fd < 0) {
      Connect(p);
    } else {
      Send(p);
    }
  }

  void Send(Player& p) {
    const std::string& text = p.out;
    while (p.sent < text.size()) {
      const ssize_t n = send(p.fd, text.data() + p.sent, text.size() - p.sent, MSG_NOSIGNAL);
      if (n > 0) {
        p.sent += static_cast<std::size_t>(n);
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        Watch(p, EPOLLOUT | EPOLLIN | EPOLLRDHUP, EPOLL_CTL_MOD);
        return;
      } else {
        Lost(p);
        return;
      }
    }
    Watch(p, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_MOD);
  }

  void OnEvent(Player& p, std::uint32_t events) {
    if (p.fd < 0) return;
    if (p.connecting && (events & (EPOLLOUT | EPOLLERR | EPOLLHUP))) {
      int error = 0;
      socklen_t length = sizeof error;
      getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &error, &length);
      if (error != 0) {
        Close(p);
        if (p.current) Fail(p, "connect");
        return;
      }
      p.connecting = false;
      if (p.current) {
        Send(p);
      } else {
        Watch(p, EPOLLIN | EPOLLRDHUP, EPOLL_CTL_MOD);
      }
      return;
    }
    if ((events & EPOLLOUT) && p.current && p.sent < p.out.size()) Send(p);
    if (p.fd >= 0 && (events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR))) Read(p);
  }

  void Read(Player& p) {
    char buffer[16384];
    for (;;) {
      const ssize_t n = recv(p.fd, buffer, sizeof buffer, 0);
      if (n > 0) {
        if (!p.current) {
          Close(p);  // nothing was asked on this connection
          return;
        }
        p.gotBytes = true;
        const HttpReply::State state = p.reply.Feed(buffer, static_cast<std::size_t>(n));
        if (state == HttpReply::State::Bad) {
          Fail(p, "unreadable answer");
          return;
        }
        if (state == HttpReply::State::Done) {
          Finish(p);
          if (p.fd < 0) return;
        }
      } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        return;
      } else {
        Lost(p);
        return;
      }
    }
  }

  // The connection closed: one the server closed while idle opens again with the next request; a
  // request sent on a reused connection that got no byte back is sent once more, as HTTP clients do.
  void Lost(Player& p) {
    const bool reused = p.answeredHere > 0;
    Close(p);
    if (!p.current) return;
    if (reused && !p.gotBytes && !p.resent) {
      p.resent = true;
      p.sent = 0;
      Connect(p);
      return;
    }
    Fail(p, p.gotBytes ? "connection lost mid-answer" : "connection lost");
  }

  void Finish(Player& p) {
    const Clock::time_point now = Clock::now();
    const double millis = MillisSince(p.sentAt, now);
    const int status = p.reply.status();
    const Kind kind = p.current->kind;
    lastAnswer_ = now;
    ++p.answeredHere;
    if (status >= 200 && status < 300) {
      (kind == Kind::Write  ? tally_.writeMillis
       : kind == Kind::Read ? tally_.readMillis
                            : tally_.signInMillis)
          .push_back(millis);
      if (kind == Kind::SignIn) p.token = TokenOf(p.reply.body());
    } else if (kind == Kind::SignIn) {
      ++tally_.signInFailures;
    } else {
      ++tally_.errors;
      ++tally_.errorKinds["HTTP " + std::to_string(status)];
    }
    const bool closes = p.reply.closes();
    p.reply.Next();
    p.current.reset();
    std::string().swap(p.out);
    if (closes) Close(p);
    StartNext(p);
  }

  void Fail(Player& p, const std::string& kind) {
    if (p.current && p.current->kind == Kind::SignIn) {
      ++tally_.signInFailures;
    } else {
      ++tally_.errors;
      ++tally_.errorKinds[kind];
    }
    Close(p);
    p.current.reset();
    StartNext(p);
  }

  const StormOptions& options_;
  const StormBodies& bodies_;
  std::vector<Player>& players_;
  StormTally& tally_;
  int epoll_;
  std::string host_;
  Clock::time_point end_{};
  Clock::time_point lastAnswer_{};
};

void Merge(StormTally& into, const StormTally& from) {
  into.writeMillis.insert(into.writeMillis.end(), from.writeMillis.begin(), from.writeMillis.end());
  into.readMillis.insert(into.readMillis.end(), from.readMillis.begin(), from.readMillis.end());
  into.signInMillis.insert(into.signInMillis.end(), from.signInMillis.begin(), from.signInMillis.end());
  into.errors += from.errors;
  into.reconnects += from.reconnects;
  into.lateCycles += from.lateCycles;
  into.signInFailures += from.signInFailures;
  for (const auto& [kind, count] : from.errorKinds) into.errorKinds[kind] += count;
}

}  // namespace

StormTally RunStorm(const StormOptions& options, const StormBodies& bodies) {
  const int threads = std::max(1, options.threads);
  std::vector<std::vector<Player>> shares(threads);
  for (int k = 0; k < options.players; ++k) {
    Player p;
    p.index = k;
    if (options.accounts) {
      p.name = "guest" + std::to_string(options.firstGuest + k);
      p.key = p.name;
    } else {
      p.key = "storm" + std::to_string(k);
    }
    shares[k % threads].push_back(std::move(p));
  }
  std::vector<StormTally> tallies(threads);
  std::vector<std::unique_ptr<Worker>> workers;
  for (int t = 0; t < threads; ++t)
    workers.push_back(std::make_unique<Worker>(options, bodies, shares[t], tallies[t]));

  if (options.accounts) {
    std::vector<std::thread> signing;
    for (auto& worker : workers) signing.emplace_back([&worker] { worker->SignIn(); });
    for (auto& thread : signing) thread.join();
  }

  const Clock::time_point start = Clock::now() + std::chrono::milliseconds(100);
  const Clock::time_point end =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
  std::vector<std::thread> running;
  for (auto& worker : workers) running.emplace_back([&worker, start, end] { worker->Run(start, end); });
  for (auto& thread : running) thread.join();

  StormTally total;
  Clock::time_point last = start;
  for (int t = 0; t < threads; ++t) {
    Merge(total, tallies[t]);
    last = std::max(last, workers[t]->lastAnswer());
  }
  total.seconds = std::chrono::duration<double>(last - start).count();
  return total;
}

}  // namespace hatchery::bench
