#pragma once

#include <QString>

namespace UserSetup
{

/// Adds a directory to the user's command search path for the shells started later.
class PathWriterStrategy
{
public:
  virtual ~PathWriterStrategy() = default;
  /// Writes the directory into the user's start-up file; 0 on success, 1 on failure.
  virtual int appendPath(const QString& dir) = 0;
};

/// A path writer that appends a line to a start-up file in the user's home directory.
class HomeDirFilePathWriter : public PathWriterStrategy
{
protected:
  /// Appends an empty line, the line and another empty line to the file in the home directory,
  /// creating it when missing; 0 on success, 1 when the file cannot be opened.
  int appendToHomeDirFile_(const QString& fileName, const QString& line) const;
};

/**
 * The writer of one shell family: the info message it reports, the start-up file it appends to
 * and the line it appends, whose "%1" stands for the directory. A directory holding any character
 * that the shell might read (blanks, line breaks, "$", quotes, operators, wildcards, "~") is
 * written as one single-quoted word; a plain directory is written as it is.
 */
class ShellPathWriter : public HomeDirFilePathWriter
{
public:
  int appendPath(const QString& dir) override;

protected:
  ShellPathWriter(const char* message, const char* line, const char* fileName);

private:
  const char* message_;
  const char* line_;
  const char* fileName_;
};

class ShPathWriterStrategy : public ShellPathWriter
{
public:
  ShPathWriterStrategy();
};

class BashPathWriterStrategy : public ShellPathWriter
{
public:
  BashPathWriterStrategy();
};

class ZshPathWriterStrategy : public ShellPathWriter
{
public:
  ZshPathWriterStrategy();
};

class KshPathWriterStrategy : public ShellPathWriter
{
public:
  KshPathWriterStrategy();
};

class CshPathWriterStrategy : public ShellPathWriter
{
public:
  CshPathWriterStrategy();
};

class TcshPathWriterStrategy : public ShellPathWriter
{
public:
  TcshPathWriterStrategy();
};

class AshPathWriterStrategy : public ShellPathWriter
{
public:
  AshPathWriterStrategy();
};

class DashPathWriterStrategy : public ShellPathWriter
{
public:
  DashPathWriterStrategy();
};

/// Chooses the path writer of a shell.
class PathWriterFactory
{
public:
  /// A new writer for the shell (its path or bare name); the caller owns it. Unknown shells get
  /// the bash writer.
  static PathWriterStrategy* writerForShell(const QString& shell);
  /// The writer for the shell named by the environment variable SHELL.
  static PathWriterStrategy* newBestWriter();
};

/// The directory as one word of a shell command line: unchanged when plain, otherwise quoted.
QString shellWord(const QString& dir);

}
