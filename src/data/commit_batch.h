// A save of many data files that waits for the disk once instead of once for
// each file. While a batch is open, the files the master-data kinds write are
// left to it once complete, instead of each replacing its data file at once;
// the batch then flushes them all to the disk together and only then makes
// the backups and puts each file in place, in the order they were written.
// At every instant each data file is still whole, the old one or the new one,
// and each new one reached the disk before it took the data file's name.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/staged_files.h"

namespace kvr {

// The files of one folder are put in place as one batch (a single file by
// its own commit): a program ended anywhere leaves all of them old or all
// new, and a batch that could not be put in place fails every part with a
// file in it. A batch made while another is open is part of that one: its
// files wait for the outer batch, and its commit commits all of them.
class CommitBatch {
  public:
    // passOverSame: a file written with the bytes its data file has is not
    // put in place, so that its backup stays the file of before the batch.
    explicit CommitBatch(bool passOverSame = false);
    // Commits what is still queued (the outer batch's, when this one joined it).
    ~CommitBatch();
    CommitBatch(const CommitBatch&) = delete;
    CommitBatch& operator=(const CommitBatch&) = delete;

    // Flushes every queued temporary file, then commits them in order.
    void CommitQueued();
    // Whether the latest part of that key could not put one of its files in
    // place (known once its files are committed).
    bool Failed(int key) const;
    // The latest part of that key is not to be put in place: a later file
    // of it could not be written. Its files waiting are dropped at the commit.
    void Abandon(int key);
    // Whether a batch of files could be neither put in place nor undone:
    // the next start puts it in place, and until then its folder is held.
    bool Unfinished() const;
    // Whether a file of a part of that key waits for its commit.
    bool Pending(int key) const;

    // The files of every folder this batch gathers are put in place as one
    // step (CommitFoldersAsOneStep) by CommitAsOneStep alone: the commits
    // of the saves made inside it wait for that. Only the outermost batch
    // can hold; one never committed drops its files.
    void HoldForOneStep();
    // The gathered files, with the parts given (of those folders or
    // others), put in place as one step; every part with a file in it fails
    // unless it is committed.
    StagedSave CommitAsOneStep(std::string_view root, std::vector<FolderStepPart> parts);

    struct State;

  private:
    std::unique_ptr<State> own_;
    State* state_;
};

// One kind's save within the open batch (without one it does nothing): the
// files its writer finishes are queued under key (the save number). When one
// of them cannot be put in place, the kind's later files are not either and
// its modified flag gets back the value it had here, as when a writer fails
// on its own.
class CommitPart {
  public:
    CommitPart(int key, int* modified);
    ~CommitPart();
    CommitPart(const CommitPart&) = delete;
    CommitPart& operator=(const CommitPart&) = delete;

  private:
    CommitBatch::State* batch_ = nullptr;
    int index_ = -1;
    int outerIndex_ = -1;
};

// What the user is told of an unfinished batch of a save.
inline constexpr char kUnfinishedSaveText[] =
    "保存を最後まで行うことができませんでした。\n"
    "プログラムを終了し、もう一度起動してください。起動するときに最後まで行います。";

// For the writers' frame: queues the commit of a complete, closed temporary
// file in the open part. False when no part is open: commit it now.
bool QueueCommit(std::string_view dataPath, std::string_view bakPath, std::string_view tmpPath);
// Runs action once the files the open part queued so far are in place, and
// not at all if one of them could not be. False when no part is open: run it
// now.
bool QueueAfterCommit(std::function<void()> action);
// A writer about to write a temporary file that is still queued first has
// the queue committed, so that no file waits under a name being rewritten.
void CommitIfQueued(std::string_view tmpPath);

}  // namespace kvr
