#pragma once

#include "platform/file_batch.h"
#include "platform/folder_listing.h"
#include "teams/ordered_work.h"
#include "teams/team_folder.h"

#include <fcntl.h>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velmora {

// The team data files of a folder read on a pool while the folder is still
// being listed and then put in order, where the cores would otherwise wait for
// both: the calling thread hands each 32 entries to the pool as soon as they
// are listed. Once the listing is in order, the entries no worker has begun are
// added again in that order, so that the caller can take the results in turn
// as the pool reads them, rather than wait for all of it: what the pool had
// read by then is in the file system's order, which is no order of names.
// Every entry is read. The calling thread lists, orders and takes, and reads
// too whenever it would wait: the pool is one thread fewer than threads.
template <class Result> class FolderReadAsListed {
public:
    // What one entry gives, read on a worker: its text is reader.text(k).
    using EntryWork = std::function<Result(const FolderEntry& entry, FileBatchReader& reader, size_t k)>;
    // Where each listed entry stands in the order wanted: listed[order[0]] comes first.
    using Order = std::function<std::vector<size_t>(const std::vector<FolderEntry>& listed)>;

    // Lists the folder's ".dat" entries, the pool reading them as they come,
    // and puts them in order; a folder that cannot be read lists nothing.
    // With stats, what each file is comes with its text.
    FolderReadAsListed(const std::string& folder, unsigned threads, bool stats, EntryWork work,
                       const Order& order)
        : dir_{::open(listedFolder(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)},
          work_(std::move(work)), pool_(threads - 1, [this, stats](const std::vector<FolderEntry>& inputs,
                                                                   std::vector<Result>& results) {
              FileBatchReader& reader = threadBatchReader();
              TeamFolder::readBatch(reader, dir_.fd, inputs, stats);
              for (size_t k = 0; k < inputs.size(); ++k)
                  results.push_back(work_(inputs[k], reader, k));
          }) {
        if (dir_.fd >= 0)
            listFolderAsRead(folder, hasTeamFileExtension, [this](FolderEntry entry) {
                listed_.push_back(entry);
                pool_.add(std::move(entry));
            });
        order_ = order(listed_);
        std::vector<std::pair<size_t, FolderEntry>> unread = pool_.withdraw();
        std::vector<size_t> unreadAt(listed_.size(), unread.size());
        for (size_t k = 0; k < unread.size(); ++k)
            unreadAt[unread[k].first] = k;
        // Those begun keep their numbers: their places in the listing as it came.
        inputOf_.resize(order_.size());
        for (size_t i = 0; i < order_.size(); ++i) {
            const size_t k = unreadAt[order_[i]];
            inputOf_[i] = k < unread.size() ? pool_.add(std::move(unread[k].second)) : order_[i];
        }
        pool_.end();
    }

    size_t size() const { return inputOf_.size(); }
    // The entries as listed, and their order, for a TeamFolder of them; once.
    std::vector<FolderEntry> takeListed() { return std::move(listed_); }
    std::vector<size_t> takeOrder() { return std::move(order_); }

    // As WorkAsAdded's, for entry i in order.
    bool ready(size_t i) const { return pool_.ready(inputOf_[i]); }
    const Result* doneAt(size_t i) const { return pool_.doneAt(inputOf_[i]); }
    Result& take(size_t i) { return pool_.take(inputOf_[i]); }
    // As WorkAhead::visitFrom: results from i on until visit returns false.
    template <class Visit> void visitFrom(size_t i, const Visit& visit) {
        for (; i < inputOf_.size(); ++i)
            if (!visit(i, std::as_const(pool_.peek(inputOf_[i])))) return;
    }

private:
    // Closed once the pool, declared after it, has ended.
    struct OpenFolder {
        int fd;
        ~OpenFolder() {
            if (fd >= 0) ::close(fd);
        }
    } const dir_;
    const EntryWork work_;
    std::vector<FolderEntry> listed_;
    std::vector<size_t> order_;
    // The number of the input read for each entry in order.
    std::vector<size_t> inputOf_;
    WorkAsAdded<FolderEntry, Result> pool_;
};

} // namespace velmora
