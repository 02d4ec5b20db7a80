// The legacy ASI loader: the calling thread reads and tokenises lines, a parser thread applies
// them to the scenario; line records circulate between the two through a pool queue and a work
// queue under one mutex.
#include <OpenThreads/Mutex>
#include <OpenThreads/ScopedLock>
#include <OpenThreads/Thread>
#include <deque>
#include <map>
#include <sstream>
#include "core/text/ByteOrderMark.h"
#include "core/text/LineReader.h"
#include "core/text/LineTokenizer.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "core/time/Calendar.h"
#include "core/time/Exception.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/ScenarioUDLoadDispatch.h"

namespace
{

/// The number of line records that circulate during one load.
constexpr size_t LINE_RECORDS = 10000;

/// One line on its way from the reading thread to the parser thread and back.
struct ASIPipelineData
{
  int64_t lineNumber = 0;
  std::vector<std::string> tokens;
  // Set by the parser thread and read by the reading thread once the record is back in the pool.
  // takeResult resets a non-fatal code so that a reused record does not report it twice.
  ErrorCodesUD result = UD_NO_ERROR;
  bool endMarker = false;
};

/// The state the reading thread and the parser thread share during one load.
class AsiLoaderThread
{
public:
  virtual ~AsiLoaderThread() = default;

  /// The front record of the pool once there is one, polled every `sleepMicroseconds`.
  ASIPipelineData* waitForPoolFront(unsigned int sleepMicroseconds)
  {
    // The record stays in the pool while the caller fills it. It remains the front one after the
    // lock is released, because the parser thread only appends to the pool and only the reading
    // thread removes from it.
    for (;;)
    {
      {
        OpenThreads::ScopedLock<OpenThreads::Mutex> lock(mutex);
        if (!pool.empty())
          return pool.front();
      }
      OpenThreads::Thread::microSleep(sleepMicroseconds);
    }
  }

  void moveFrontToWork()
  {
    // Needs a pool that is not empty, which an earlier waitForPoolFront guarantees. Both queues
    // change under one lock.
    OpenThreads::ScopedLock<OpenThreads::Mutex> lock(mutex);
    work.push_back(pool.front());
    pool.pop_front();
  }

  std::deque<ASIPipelineData*> pool;
  std::deque<ASIPipelineData*> work;
  int32_t linesRead = 0;
  ScenarioUD::PercentCallback* progress = nullptr;
  double progressScale = 0.0;
  double bytesCounted = 0.0;
  double lastPercent = 0.0;
  // Guards the two queues, not the content of the records: a record belongs to the thread that
  // took it until it is queued again. The counters and progress fields are used by the reading
  // thread alone.
  OpenThreads::Mutex mutex;
};

/// Applies the lines of the work queue to the scenario, one at a time, and hands each record
/// back to the pool with its result.
class AsiParserThread : public OpenThreads::Thread
{
public:
  AsiParserThread(AsiLoaderThread& shared, ScenarioUD& scenario, bool deferRcsLoading)
    : shared_(shared), dispatch_(scenario, deferRcsLoading)
  {
  }
  ~AsiParserThread() override = default;

  void run() override
  {
    // After a fatal result the loop keeps taking records and returns them unapplied. Ending here
    // instead would leave the reading thread waiting for a pool record that never comes; only the
    // end marker stops the thread.
    bool fatalSeen = false;
    for (;;)
    {
      ASIPipelineData* record = nullptr;
      {
        OpenThreads::ScopedLock<OpenThreads::Mutex> lock(shared_.mutex);
        if (!shared_.work.empty())
        {
          record = shared_.work.front();
          shared_.work.pop_front();
        }
      }
      if (!record)
      {
        microSleep(10000);
        continue;
      }
      const bool end = record->endMarker;
      if (!end && !record->tokens.empty() && !fatalSeen)
      {
        // Runs outside the lock, so reading and tokenising go on while a line is applied.
        record->result = apply_(*record);
        fatalSeen = udIsFatalError(record->result);
      }
      {
        OpenThreads::ScopedLock<OpenThreads::Mutex> lock(shared_.mutex);
        shared_.pool.push_back(record);
      }
      if (end)
        return;
    }
  }

private:
  ErrorCodesUD apply_(const ASIPipelineData& record)
  {
    const uint64_t line = static_cast<uint64_t>(record.lineNumber);
    // Exceptions are turned into result codes here, so a line that throws does not end the thread
    // and its record still returns to the pool.
    try
    {
      return dispatch_.apply(record.tokens, line);
    }
    catch (const kelCore::TimeException& e)
    {
      std::ostringstream text;
      text << "Error (non-fatal) in file, see line # " << line << "\n  (" << e.code() << "): " << e.message()
           << "\n\n";
      writeErrorStreamUD(text.str());
      return UD_BAD_TIME_STRING;
    }
    catch (...)
    {
      writeErrorStreamUD("Error (unknown) in file, see line # " + std::to_string(line) + "\n");
      return UD_UNFORESEEN_ERROR;
    }
  }

  AsiLoaderThread& shared_;
  ScenarioUDLoadDispatch dispatch_;
};

/// The report of a line that failed, written whole.
void reportLine(const ASIPipelineData& record)
{
  std::ostringstream text;
  text << (udIsFatalError(record.result) ? "Error (FATAL) in file, see line #" : "Error (non-fatal) in file, see line #")
       << record.lineNumber << "\n  >>>> ";
  for (const std::string& token : record.tokens)
    text << token << ' ';
  text << '\n' << udErrorString(record.result) << "\n\n";
  writeErrorStreamUD(text.str());
}

/// Reports the result a record brings back; true when it is fatal and the load stops.
bool takeResult(ASIPipelineData& record, ErrorCodesUD& result)
{
  if (record.result == UD_NO_ERROR)
    return false;
  reportLine(record);
  // A fatal code replaces whatever was noted before, while among non-fatal codes the first one is
  // kept. Non-fatal A, then B, then fatal F give A, A and F.
  if (udIsFatalError(record.result))
  {
    result = record.result;
    return true;
  }
  if (result == UD_NO_ERROR)
    result = record.result;
  record.result = UD_NO_ERROR;
  return false;
}

/// Reports the line's progress when the whole percentage grows; true when the callback cancels.
bool reportProgress(AsiLoaderThread& shared, std::istream& stream, size_t lineLength)
{
  shared.bytesCounted += static_cast<double>(lineLength);
  // The cast drops the fraction so that the callback runs at most once per whole percent. In a
  // 2000-byte stream the scale is 0.05: 30 counted bytes give 1.5, cut to 1, which is above the
  // initial 0 and is reported.
  double percent = static_cast<double>(static_cast<int>(shared.bytesCounted * shared.progressScale));
  if (percent > 99.0)
    percent = 100.0;
  if (percent <= shared.lastPercent)
    return false;
  // The count is set to the real stream position, because the stripped line lengths leave out
  // bytes such as line ends and would fall behind.
  shared.bytesCounted = static_cast<double>(stream.tellg());
  shared.lastPercent = percent;
  return shared.progress->updateProgress(static_cast<int>(percent)) != 0;
}

}

int ScenarioUD::PercentCallbackAdapter::updateProgress(int percent)
{
  if (function_)
    function_(percent, userData_);
  // The wrapped function has no say in the matter: 0 means the load goes on, so this adapter never
  // cancels.
  return 0;
}

ErrorCodesUD ScenarioUD::load(
  const std::string& path, FUFileFinder* finder, bool deferRcsLoading, PercentCallback* progress)
{
  if (path.empty())
    return UD_LOAD_OPEN_FAILED;
  kelCore::RegularFileStream stream(path);
  if (!stream.is_open())
  {
    writeErrorStreamUD("\n\nERROR!  Could not open (" + path + "): " + stream.error() + "\n\n");
    return UD_LOAD_OPEN_FAILED;
  }
  // Set before the stream is read, since the too-long message names the file. A failed open leaves
  // the earlier name in place.
  setFilename(path);
  return load(stream, finder, deferRcsLoading, progress);
}

ErrorCodesUD ScenarioUD::load(
  std::istream& stream, FUFileFinder* finder, bool deferRcsLoading, PercentCallback* progress)
{
  fileFinder = finder;
  dataFormat.degreeAngles = false;
  // Has to precede the parser thread, because handlers such as asiSoundFile_ parse their times
  // against the reference year.
  setReferenceYear(kelCore::currentYear());

  AsiLoaderThread shared;
  shared.progress = progress;
  kelCore::skipByteOrderMark(stream);
  const std::streampos start = stream.tellg();
  stream.seekg(0, std::ios::end);
  const std::streampos end = stream.tellg();
  stream.seekg(start);
  // Measured after the byte order mark. An unknown or zero size makes the scale 0, so the
  // percentage never rises and the callback gets only the closing 100.
  const double bytes = (start >= 0 && end >= 0) ? static_cast<double>(end - start) : 0.0;
  shared.progressScale = bytes != 0.0 ? 100.0 / bytes : 0.0;

  // The queues hold pointers into this vector, so it must not be resized, and it must live until
  // the parser thread is joined. Its size also limits how far reading can run ahead: with all
  // records queued, the reading thread waits.
  std::vector<ASIPipelineData> records(LINE_RECORDS);
  for (ASIPipelineData& record : records)
    shared.pool.push_back(&record);

  AsiParserThread parser(shared, *this, deferRcsLoading);
  parser.start();

  ErrorCodesUD result = UD_NO_ERROR;
  bool stop = false;
  std::string line;
  kelCore::LineRead read = kelCore::LineRead::LINE;
  while (!stop && (read = kelCore::readStrippedLine(stream, line)) != kelCore::LineRead::END)
  {
    ++shared.linesRead;
    if (read == kelCore::LineRead::TOO_LONG)
    {
      writeErrorStreamUD("\n\nERROR!  " + filename + ": " + kelCore::lineTooLong(shared.linesRead) + "\n\n");
      result = UD_FATAL_ERROR;
      stop = true;
      continue;
    }
    if (progress && reportProgress(shared, stream, line.size()))
      result = UD_LOAD_CANCELLED;
    ASIPipelineData* record = shared.waitForPoolFront(5000);
    if (result == UD_LOAD_CANCELLED)
    {
      writeErrorStreamUD("User canceled file loading.\n");
      stop = true;
      continue;
    }
    if (takeResult(*record, result))
    {
      stop = true;
      continue;
    }
    record->lineNumber = shared.linesRead;
    kelCore::tokenizeLine(line, record->tokens);
    // A line without tokens leaves its record at the front of the pool, and the next line uses it.
    if (!record->tokens.empty())
      shared.moveFrontToWork();
  }

  // The end marker travels in an ordinary record, whose old result must be taken before it is
  // cleared below. As the work queue is first in, first out, the marker arrives after all lines.
  ASIPipelineData* last = shared.waitForPoolFront(10000);
  if (!stop)
    stop = takeResult(*last, result);
  last->tokens.clear();
  last->result = UD_NO_ERROR;
  last->endMarker = true;
  shared.moveFrontToWork();
  parser.join();

  if (!stop)
  {
    // After the join each record is back in the pool and no other thread uses it, so no lock is
    // taken. The sweep collects results not yet seen, oldest line first.
    for (ASIPipelineData* record : shared.pool)
      if (takeResult(*record, result))
        break;
  }

  if (progress)
    progress->updateProgress(100);
  // Links are made only after the parser thread has finished, and a fatal result skips both them
  // and the valid flag. A link problem is returned only when no earlier line error was noted.
  if (!udIsFatalError(result))
  {
    const ErrorCodesUD links = makeRefLinks();
    if (links != UD_NO_ERROR)
      writeErrorStreamUD("Warning: Problem detected when resolving IDs or callsigns.  See console.\n\n");
    valid = true;
    if (result == UD_NO_ERROR)
      result = links;
  }
  return result;
}
