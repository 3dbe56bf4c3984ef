#include "platform/cache/SettingsCache.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/bundle/PlistValue.h"
#include "platform/core/RegularFile.h"
#include "platform/identity/Identity.h"
#include "platform/text/Text.h"

namespace zor {
namespace cache {
namespace {

constexpr mode_t kUserFolderMode = 0700;
constexpr mode_t kUserFileMode = 0600;
constexpr mode_t kSharedFolderMode = 0775;
constexpr mode_t kSharedFileMode = 0664;
constexpr auto kLockWait = std::chrono::seconds(5);

std::string EnvOr(const char* name) {
  const char* v = getenv(name);
  return v && *v ? std::string(v) : std::string();
}

OSStatus StatusOfErrno(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
    case EROFS:
      return kWrPermErr;
    case ENOENT:
      return kFileNotFound;
    default:
      return kIOErr;
  }
}

// The administrator group's id; false when there is no such group.
bool AdminGroupID(gid_t* gid) {
  const std::string name = adminGroupName();
  std::vector<char> buf(1024);
  for (;;) {
    struct group gr;
    struct group* res = nullptr;
    int rc = getgrnam_r(name.c_str(), &gr, buf.data(), buf.size(), &res);
    if (rc == ERANGE && buf.size() < (1u << 20)) {
      buf.resize(buf.size() * 2);
      continue;
    }
    if (rc != 0 || !res) return false;
    *gid = res->gr_gid;
    return true;
  }
}

// Gives an open file or folder the domain's mode and, for all users, the
// administrator group.
OSStatus ApplyOwnership(int fd, CacheDomain domain, bool folder) {
  mode_t mode = domain == CacheDomain::AnyUser ? (folder ? kSharedFolderMode : kSharedFileMode)
                                                : (folder ? kUserFolderMode : kUserFileMode);
  if (domain == CacheDomain::AnyUser) {
    gid_t gid;
    if (!AdminGroupID(&gid)) return kIOErr;
    if (fchown(fd, static_cast<uid_t>(-1), gid) != 0) return StatusOfErrno(errno);
  }
  if (fchmod(fd, mode) != 0) return StatusOfErrno(errno);
  return noErr;
}

// The domain's folder, opened without following a link.
class Folder {
 public:
  explicit Folder(CacheDomain domain) {
    fd_ = open(CacheFolderPath(domain).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) status_ = errno == ENOENT ? kFileNotFound : (errno == EACCES ? kWrPermErr : kIOErr);
  }
  ~Folder() {
    if (locked_) flock(fd_, LOCK_UN);
    if (fd_ >= 0) close(fd_);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  int fd() const { return fd_; }
  OSStatus status() const { return status_; }

  // Exclusive lock of the folder, waited for at most kLockWait: one dialog
  // that hangs while holding it must not freeze every other.
  bool Lock() {
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    for (;;) {
      if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return locked_ = true;
      if (errno != EWOULDBLOCK && errno != EINTR) return false;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

 private:
  int fd_ = -1;
  OSStatus status_ = noErr;
  bool locked_ = false;
};

// The current user's folder must be the user's own and closed to everyone
// else before a file goes in: one found wider (made by hand, or by an older
// release) is made 0700 again, and one owned by another user is refused.
OSStatus SecureUserFolder(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) return kIOErr;
  if (st.st_uid != geteuid()) return kWrPermErr;
  if ((st.st_mode & 07777) != kUserFolderMode && fchmod(fd, kUserFolderMode) != 0) return StatusOfErrno(errno);
  return noErr;
}

// The all-users folder takes writes only while nobody outside its owner and
// the administrator group can write into it: one found open to everyone
// (made by hand, or by an older release) is made 0775 again, which only its
// owner (or root) may do; for anyone else the write is refused.
OSStatus SecureSharedFolder(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) return kIOErr;
  if ((st.st_mode & S_IWOTH) && fchmod(fd, kSharedFolderMode) != 0) return StatusOfErrno(errno);
  return noErr;
}

// Reads file name of the folder into a dictionary. A missing file is
// kFileNotFound; an empty one an empty dictionary.
OSStatus ReadDictionary(int dirfd, const std::string& name, PlistValue* out) {
  RegularFileOptions options;
  options.noFollow = true;
  options.dirfd = dirfd;
  std::string bytes;
  if (OSStatus status = ReadRegularFile(name.c_str(), &bytes, kNoFileSizeLimit, options); status != noErr)
    return status == kFileNotFound ? kFileNotFound : kIOErr;
  if (bytes.empty()) {
    *out = PlistValue::dict();
    return noErr;
  }
  PlistValue value;
  if (parsePlist(bytes, &value) != noErr || !value.isDict()) return kBadFormatErr;
  *out = std::move(value);
  return noErr;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A fresh temporary file in the folder, created exclusively (a name that
// exists, link or not, is never opened).
int CreateTemporary(int dirfd, const std::string& name, std::string* tmpName) {
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[8];
    if (getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
    std::string candidate = "." + name + ".";
    for (unsigned char c : random) candidate += kDigits[c % 36];
    int fd = openat(dirfd, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      *tmpName = candidate;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

OSStatus WriteDictionary(int dirfd, CacheDomain domain, const std::string& name, const PlistValue& dict) {
  std::string xml;
  if (plistToXML(dict, &xml) != noErr) return kIOErr;
  std::string tmpName;
  int fd = CreateTemporary(dirfd, name, &tmpName);
  if (fd < 0) return StatusOfErrno(errno);
  OSStatus status = ApplyOwnership(fd, domain, false);
  if (status == noErr && (!WriteAll(fd, xml) || fsync(fd) != 0)) status = StatusOfErrno(errno);
  if (close(fd) != 0 && status == noErr) status = StatusOfErrno(errno);
  if (status == noErr && renameat(dirfd, tmpName.c_str(), dirfd, name.c_str()) != 0)
    status = StatusOfErrno(errno);
  if (status != noErr) unlinkat(dirfd, tmpName.c_str(), 0);
  return status;
}

bool ValidText(const std::string& s) { return s.find('\0') == std::string::npos && text::IsValidUTF8(s); }

// Creates dir and its missing parents; parents get parentMode.
OSStatus MakeFolders(const std::string& dir, mode_t parentMode, mode_t mode) {
  struct stat st;
  if (lstat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? noErr : kIOErr;
  size_t slash = dir.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    OSStatus s = MakeFolders(dir.substr(0, slash), parentMode, parentMode);
    if (s != noErr) return s;
  }
  if (mkdir(dir.c_str(), mode) != 0 && errno != EEXIST) return StatusOfErrno(errno);
  return noErr;
}

}  // namespace

std::string CacheFolderPath(CacheDomain domain) {
  std::string root;
  if (domain == CacheDomain::AnyUser) {
    root = EnvOr("ZOR_CACHE_SYSTEM_ROOT");
    if (root.empty()) root = "/var/cache/zor";
  } else {
    root = EnvOr("ZOR_CACHE_ROOT");
    if (root.empty()) {
      std::string base = EnvOr("XDG_CACHE_HOME");
      if (base.empty()) base = homeDirectory() + "/.cache";
      root = base + "/zor";
    }
  }
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

OSStatus PrepareCacheFolder(CacheDomain domain) {
  const std::string path = CacheFolderPath(domain);
  struct stat st;
  if (lstat(path.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) return kIOErr;
    Folder folder(domain);
    if (folder.status() != noErr) return folder.status();
    return domain == CacheDomain::AnyUser ? SecureSharedFolder(folder.fd()) : SecureUserFolder(folder.fd());
  }
  const bool shared = domain == CacheDomain::AnyUser;
  OSStatus s = MakeFolders(path, shared ? 0755 : kUserFolderMode, shared ? kSharedFolderMode : kUserFolderMode);
  if (s != noErr) return s;
  Folder folder(domain);
  if (folder.status() != noErr) return folder.status() == kFileNotFound ? kIOErr : folder.status();
  return ApplyOwnership(folder.fd(), domain, true);
}

OSStatus CacheSetValue(CacheDomain domain, const std::string& fileName, const std::string& key,
                       const std::string& value) {
  if (key.empty() || !IsPlainFileName(fileName) || !ValidText(key) || !ValidText(value)) return kParamErr;
  Folder folder(domain);
  if (folder.status() != noErr) return folder.status();
  const OSStatus secured = domain == CacheDomain::CurrentUser ? SecureUserFolder(folder.fd())
                                                              : SecureSharedFolder(folder.fd());
  if (secured != noErr) return secured;
  if (!folder.Lock()) return kIOErr;
  PlistValue dict;
  OSStatus s = ReadDictionary(folder.fd(), fileName, &dict);
  if (s == kFileNotFound)
    dict = PlistValue::dict();
  else if (s != noErr)
    return s;
  dict.mutableDict()[key] = PlistValue::string(value);
  return WriteDictionary(folder.fd(), domain, fileName, dict);
}

OSStatus CacheCopyValue(CacheDomain domain, const std::string& fileName, const std::string& key,
                        std::string* out) {
  if (!out || key.empty() || !IsPlainFileName(fileName)) return kParamErr;
  Folder folder(domain);
  if (folder.status() != noErr) return folder.status();
  PlistValue dict;
  OSStatus s = ReadDictionary(folder.fd(), fileName, &dict);
  if (s != noErr) return s;
  const PlistValue* v = dict.find(key);
  if (!v || !v->isString()) return kKeyNotFound;
  *out = v->asString();
  return noErr;
}

}  // namespace cache
}  // namespace zor
