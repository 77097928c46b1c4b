#include "PgTreeRows.h"

#include "PgTreeStatements.h"

namespace hatchery::services {

PgResult PgTreeRows::ask(const PgStatement& statement, const PgParams& params) {
  connection_.send(statement, params);
  return connection_.take();
}

std::optional<std::string> PgTreeRows::row(const std::string& key) {
  PgParams params;
  const PgResult result = ask(pg::kSelectRow, params.text(key));
  if (result.rows() == 0) return std::nullopt;
  return std::string(result.text(0, 0));
}

std::optional<Holder> holderOf(const PgResult& result) {
  if (result.rows() == 0) return std::nullopt;
  return Holder{std::string(result.text(0, 0)), std::string(result.text(0, 1))};
}

void sendHolderLookup(PgConnection& connection, const std::vector<std::string>& ancestorKeys) {
  PgParams params;
  connection.send(pg::kSelectHolder, params.textList(ancestorKeys));
}

void sendTagLookup(PgConnection& connection, const std::string& key, std::vector<std::string> ancestorKeys) {
  ancestorKeys.push_back(key);
  PgParams params;
  connection.send(pg::kSelectTag, params.text(key).textList(ancestorKeys));
}

void sendRangeWalk(PgConnection& connection, const std::string& start, const std::string& end) {
  PgParams params;
  connection.send(pg::kSelectRange, params.text(start).text(end));
}

std::optional<Holder> PgTreeRows::firstRow(std::vector<std::string> keys) {
  sendHolderLookup(connection_, keys);
  return holderOf(connection_.take());
}

bool PgTreeRows::anyRow(const std::string& start, const std::string& end) {
  PgParams params;
  return ask(pg::kSelectAny, params.text(start).text(end)).rows() > 0;
}

void PgTreeRows::put(const std::string& key, std::string_view text) {
  PgParams params;
  connection_.queue(pg::kPutRow, params.text(key).text(text));
}

void PgTreeRows::erase(const std::string& key) {
  PgParams params;
  connection_.queue(pg::kDeleteRow, params.text(key));
}

void PgTreeRows::eraseRange(const std::string& start, const std::string& end) {
  PgParams params;
  connection_.queue(pg::kDeleteRange, params.text(start).text(end));
}

std::int64_t PgTreeRows::tagVersion(const std::string& key, const std::vector<std::string>& ancestorKeys) {
  sendTagLookup(connection_, key, ancestorKeys);
  return connection_.take().number(0, 0);
}

void PgTreeRows::stampWritten(const std::string& key, std::int64_t version) {
  PgParams params;
  connection_.queue(pg::kStampWritten, params.text(key).number(version));
}

void PgTreeRows::stampAncestor(const std::string& key, std::int64_t version) {
  PgParams params;
  connection_.queue(pg::kStampAncestor, params.text(key).number(version));
}

void PgTreeRows::eraseStamps(const std::string& start, const std::string& end) {
  PgParams params;
  connection_.queue(pg::kDeleteStamps, params.text(start).text(end));
}

}  // namespace hatchery::services
