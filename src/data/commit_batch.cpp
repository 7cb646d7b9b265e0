#include "data/commit_batch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/data_paths.h"
#include "data/file_commit.h"
#include "data/master_data_files.h"
#include "data/native_path.h"
#include "data/staged_files.h"

namespace kvr {

namespace {

struct Part {
    int key;
    int* modified;
    int modifiedBefore;
    bool failed;
};

// A temporary file to put in place, or (tmp empty) an action to run after
// the files queued before it in its part.
struct Queued {
    std::string data;
    std::string bak;
    std::string tmp;
    std::function<void()> after;
    std::size_t part;
};

}  // namespace

struct CommitBatch::State {
    std::vector<Part> parts;
    std::vector<Queued> queue;
    int openPart = -1;
    bool committing = false;
    bool passOverSame = false;
    bool unfinished = false;
    // The queue waits for CommitAsOneStep.
    bool heldForStep = false;

    void Fail(Part& part) {
        part.failed = true;
        if (part.modified != nullptr) *part.modified = part.modifiedBefore;
    }

    // Files and actions are queued only by an open part, and not while the
    // queue is being committed (an action then commits its files at once).
    bool Queueing() const { return openPart >= 0 && !committing; }

    void Queue(Queued q) {
        q.part = static_cast<std::size_t>(openPart);
        queue.push_back(std::move(q));
    }

    void CommitQueued() {
        if (queue.empty() || committing || heldForStep) return;
        committing = true;
        const std::vector<Queued> taken = std::move(queue);
        queue.clear();
        // The files of each folder, in the order written.
        std::vector<std::string> folders;
        std::vector<std::vector<std::size_t>> ofFolder;
        for (std::size_t n = 0; n < taken.size(); ++n) {
            const Queued& q = taken[n];
            if (q.tmp.empty()) continue;
            if (parts[q.part].failed) {
                // A writer stops at its first failed file: this one would
                // never have been written.
                RemoveFile(q.tmp);
                continue;
            }
            const std::string folder = FolderOfPath(q.data);
            const auto at = std::find(folders.begin(), folders.end(), folder);
            if (at == folders.end()) {
                folders.push_back(folder);
                ofFolder.push_back({n});
            } else {
                ofFolder[static_cast<std::size_t>(at - folders.begin())].push_back(n);
            }
        }
        for (std::size_t f = 0; f < folders.size(); ++f) {
            if (ofFolder[f].size() == 1) {
                CommitOne(taken[ofFolder[f].front()]);
            } else {
                CommitTogether(folders[f], taken, ofFolder[f]);
            }
        }
        for (const Queued& q : taken) {
            if (q.tmp.empty() && !parts[q.part].failed && q.after) q.after();
        }
        committing = false;
    }

    // One file alone is put in place whole by its own commit.
    void CommitOne(const Queued& q) {
        Part& part = parts[q.part];
        const int result = FileExists(q.tmp)
                               ? CommitFlushedFile(q.data, q.bak, q.tmp, SyncFiles({q.tmp}).front())
                               : CommitDataFile(q.data, q.bak, q.tmp);
        if (result != kCommitted) {
            Fail(part);
            return;
        }
        // The rename stands on the disk only once its folder is flushed.
        SyncFolder(FolderOfPath(q.data));
    }

    // The files of one folder are put in place as one batch: a program
    // ended anywhere leaves all of them as they were or all of them new,
    // and a batch that fails leaves every one as it was, so every part
    // with a file in it fails.
    void CommitTogether(const std::string& folder, const std::vector<Queued>& taken,
                        const std::vector<std::size_t>& files) {
        std::vector<StagedSaveFile> staged;
        for (const std::size_t n : files) {
            const std::string& data = taken[n].data;
            staged.push_back({taken[n].tmp, data.substr(FolderOfPath(data).size())});
        }
        const StagedSave result = CommitSaveAsOneBatch(folder, staged, passOverSame);
        if (result == StagedSave::kCommitted) return;
        if (result == StagedSave::kUnfinished) unfinished = true;
        for (const std::size_t n : files) {
            Part& part = parts[taken[n].part];
            Fail(part);
            // What the next start puts in place is not written over before.
            if (result == StagedSave::kUnfinished) SetMasterDataSaveBlock(part.key, true);
        }
    }
};

namespace {
CommitBatch::State* g_open = nullptr;
}  // namespace

CommitBatch::CommitBatch(bool passOverSame) : state_(g_open) {
    if (state_ != nullptr) return;
    own_ = std::make_unique<State>();
    own_->passOverSame = passOverSame;
    state_ = own_.get();
    g_open = state_;
}

CommitBatch::~CommitBatch() {
    if (own_ == nullptr) return;
    if (state_->heldForStep) {
        // A step not taken leaves every folder as it was.
        for (const Queued& q : state_->queue) {
            if (!q.tmp.empty() && FileExists(q.tmp)) RemoveFile(q.tmp);
        }
        state_->queue.clear();
    }
    state_->CommitQueued();
    g_open = nullptr;
}

void CommitBatch::CommitQueued() {
    state_->CommitQueued();
}

bool CommitBatch::Failed(int key) const {
    for (auto it = state_->parts.rbegin(); it != state_->parts.rend(); ++it) {
        if (it->key == key) return it->failed;
    }
    return false;
}

void CommitBatch::Abandon(int key) {
    for (auto it = state_->parts.rbegin(); it != state_->parts.rend(); ++it) {
        if (it->key != key) continue;
        state_->Fail(*it);
        return;
    }
}

bool CommitBatch::Unfinished() const {
    return state_->unfinished;
}

bool CommitBatch::Pending(int key) const {
    for (const Queued& q : state_->queue) {
        if (state_->parts[q.part].key == key) return true;
    }
    return false;
}

void CommitBatch::HoldForOneStep() {
    if (own_ != nullptr) state_->heldForStep = true;
}

StagedSave CommitBatch::CommitAsOneStep(std::string_view root, std::vector<FolderStepPart> parts) {
    State& s = *state_;
    s.heldForStep = false;
    s.committing = true;
    const std::vector<Queued> taken = std::move(s.queue);
    s.queue.clear();
    std::vector<std::size_t> stepParts;  // the batch's parts with a file in the step
    for (const Queued& q : taken) {
        if (q.tmp.empty()) continue;
        if (s.parts[q.part].failed) {
            RemoveFile(q.tmp);
            continue;
        }
        const std::string folder = FolderOfPath(q.data);
        auto at = std::find_if(parts.begin(), parts.end(), [&](const FolderStepPart& p) {
            return FolderOfPath(JoinFolder(p.folder, "x")) == folder;
        });
        if (at == parts.end()) {
            parts.push_back({folder, {}, {}, {}});
            at = parts.end() - 1;
        }
        at->files.push_back({q.tmp, q.data.substr(folder.size())});
        stepParts.push_back(q.part);
    }
    const StagedSave result = CommitFoldersAsOneStep(root, parts);
    if (result != StagedSave::kCommitted) {
        if (result == StagedSave::kUnfinished) s.unfinished = true;
        for (const std::size_t part : stepParts) {
            s.Fail(s.parts[part]);
        }
    } else {
        for (const Queued& q : taken) {
            if (q.tmp.empty() && !s.parts[q.part].failed && q.after) q.after();
        }
    }
    s.committing = false;
    return result;
}

CommitPart::CommitPart(int key, int* modified) : batch_(g_open) {
    if (batch_ == nullptr) return;
    batch_->parts.push_back({key, modified, modified != nullptr ? *modified : 0, false});
    index_ = static_cast<int>(batch_->parts.size()) - 1;
    outerIndex_ = batch_->openPart;
    batch_->openPart = index_;
}

CommitPart::~CommitPart() {
    if (batch_ == nullptr) return;
    batch_->openPart = outerIndex_;
    // A writer clears the flag on its own success; a commit of an earlier
    // round that failed has taken it back already and must stay so.
    const Part& part = batch_->parts[static_cast<std::size_t>(index_)];
    if (part.failed && part.modified != nullptr) *part.modified = part.modifiedBefore;
}

bool QueueCommit(std::string_view dataPath, std::string_view bakPath, std::string_view tmpPath) {
    if (g_open == nullptr || !g_open->Queueing()) return false;
    g_open->Queue({std::string(dataPath), std::string(bakPath), std::string(tmpPath), {}, 0});
    return true;
}

bool QueueAfterCommit(std::function<void()> action) {
    if (g_open == nullptr || !g_open->Queueing()) return false;
    g_open->Queue({{}, {}, {}, std::move(action), 0});
    return true;
}

void CommitIfQueued(std::string_view tmpPath) {
    if (g_open == nullptr || g_open->committing) return;
    std::vector<Queued>& queue = g_open->queue;
    const auto same = [tmpPath](const Queued& q) { return q.tmp == tmpPath; };
    if (std::none_of(queue.begin(), queue.end(), same)) return;
    if (g_open->heldForStep) {
        // The file is written anew whole; the one queued before must not be
        // put in place in its stead, cut short if the new write fails.
        queue.erase(std::remove_if(queue.begin(), queue.end(), same), queue.end());
        return;
    }
    g_open->CommitQueued();
}

}  // namespace kvr
