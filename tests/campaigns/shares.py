"""Network shares as ships have them: a Samba or an OpenSSH server in a
network namespace of the campaign's own, each logging computer in a
namespace of its own with its own mount of the share (smbnetfs, the FUSE
SMB client, or sshfs, with its default caches or none), and the faults of a
ship's network: a partition (nftables), a delay (vde wirefilter), the server
stopped and started, a read-only share and a full one.

Every address is inside the namespaces made here; everything started here
is ended by its process id (the processes of these namespaces) and every
mount and namespace is removed by close(), also after a failure."""

import itertools
import os
import shutil
import signal
import subprocess
import time
from pathlib import Path

KINDS = ("smb", "sshfs", "sshfs-uncached")
SUBNET = "10.231.0"
SERVER = "srv"
SHARE = "share"
SSHFS_OPTIONS = {
    # What a ship's mount would use: reconnect after the server or the link was away.
    "sshfs": "reconnect,ServerAliveInterval=2,ServerAliveCountMax=3",
    "sshfs-uncached": "reconnect,ServerAliveInterval=2,ServerAliveCountMax=3,"
                      "dir_cache=no,attr_timeout=0,entry_timeout=0,negative_timeout=0",
}

commands = []  # every command run here, for a reader who wants to set the same up by hand


def run(command, check=True, timeout=60, **options):
    """Runs a command to its end; its output is captured unless options say where it goes."""
    commands.append(" ".join(map(str, command)))
    if "stdout" not in options:
        options.update(stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    result = subprocess.run(list(map(str, command)), text=True, timeout=timeout, **options)
    if check and result.returncode != 0:
        raise RuntimeError(f"{' '.join(map(str, command))}: exit {result.returncode}: {result.stderr.strip()}")
    return result


def missing_tools():
    """The programs that the shares need and this machine lacks."""
    tools = ["smbd", "smbnetfs", "sshfs", "sshd", "nft", "vde_switch", "wirefilter", "fusermount3", "ssh-keygen"]
    return [t for t in tools if shutil.which(t) is None and not Path("/usr/sbin", t).exists()]


def in_namespace(namespace, command):
    """A command in a network namespace only: its mounts are those of the campaign."""
    return ["nsenter", f"--net=/run/netns/{namespace}"] + list(command)


def namespace_pids(namespace):
    result = run(["ip", "netns", "pids", namespace], check=False)
    return [int(p) for p in result.stdout.split()]


def end_processes(namespace, grace=2.0):
    """Ends every process of the namespace: all of them were started here."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        for pid in namespace_pids(namespace):
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + grace
        while namespace_pids(namespace) and time.monotonic() < deadline:
            time.sleep(0.05)


class Network:
    """A bridge in a namespace of its own and one namespace per host, each
    with one link to the bridge; a host given a delay has its link through
    a vde hub and a wirefilter, which delays both directions."""

    numbers = itertools.count(1)  # of the networks made by this process, for names of their own

    def __init__(self, root, hosts, delays=None):
        self.root = Path(root)
        self.prefix = f"mv{os.getpid()}n{next(Network.numbers)}"
        self.bridge = f"{self.prefix}-net"
        self.addresses = {}
        self.namespaces = []
        try:
            self._add_namespace(self.bridge)
            run(["ip", "-n", self.bridge, "link", "add", "br0", "type", "bridge"])
            run(["ip", "-n", self.bridge, "link", "set", "br0", "up"])
            for index, host in enumerate(hosts, start=1):
                self._add_host(index, host, (delays or {}).get(host))
        except BaseException:
            self.close()
            raise

    def _add_namespace(self, name):
        run(["ip", "netns", "add", name])
        self.namespaces.append(name)
        run(["ip", "-n", name, "link", "set", "lo", "up"])

    def namespace(self, host):
        return f"{self.prefix}-{host}"

    def _add_host(self, index, host, delay):
        namespace = self.namespace(host)
        self._add_namespace(namespace)
        end = f"h{index}"
        run(["ip", "-n", self.bridge, "link", "add", end, "type", "veth", "peer", "name", "eth0", "netns", namespace])
        address = f"{SUBNET}.{index}"
        run(["ip", "-n", namespace, "addr", "add", f"{address}/24", "dev", "eth0"])
        run(["ip", "-n", namespace, "link", "set", "eth0", "up"])
        self.addresses[host] = address
        if delay is None:
            run(["ip", "-n", self.bridge, "link", "set", end, "master", "br0", "up"])
            return
        # The host's link, a tap and a vde hub on a bridge of its own; the
        # wirefilter joins the hub to a second tap on the network's bridge.
        own, tap_hub, tap_net = f"b{index}", f"ta{index}", f"tb{index}"
        run(["ip", "-n", self.bridge, "link", "add", own, "type", "bridge"])
        run(["ip", "-n", self.bridge, "link", "set", own, "up"])
        run(["ip", "-n", self.bridge, "link", "set", end, "master", own, "up"])
        for tap, bridge in ((tap_hub, own), (tap_net, "br0")):
            run(["ip", "-n", self.bridge, "tuntap", "add", tap, "mode", "tap"])
            run(["ip", "-n", self.bridge, "link", "set", tap, "master", bridge, "up"])
        hub = self.root / f"vde-{host}"
        log = self.root / f"vde-{host}.log"
        milliseconds, jitter = delay
        with open(log, "w") as out:
            run(in_namespace(self.bridge, ["vde_switch", "--daemon", "--hub", "--tap", tap_hub, "--sock", hub]),
                stdin=subprocess.DEVNULL, stdout=out, stderr=out)
            run(in_namespace(self.bridge, ["setsid", "-f", "sh", "-c",
                                           f"sleep infinity | wirefilter -v {hub}:tap://{tap_net} "
                                           f"-d {milliseconds}+{jitter}"]),
                stdin=subprocess.DEVNULL, stdout=out, stderr=out)

    def partition(self, host, cut=True):
        """Drops every packet between the host and the server (cut=False heals)."""
        namespace = self.namespace(host)
        if not cut:
            run(in_namespace(namespace, ["nft", "delete", "table", "inet", "partition"]))
            return
        server = self.addresses[SERVER]
        rules = (f"table inet partition {{\n chain in {{ type filter hook input priority 0; ip saddr {server} drop; }}\n"
                 f" chain out {{ type filter hook output priority 0; ip daddr {server} drop; }}\n}}")
        run(in_namespace(namespace, ["nft", rules]))

    def close(self):
        for namespace in reversed(self.namespaces):
            end_processes(namespace)
            run(["ip", "netns", "delete", namespace], check=False)
        self.namespaces = []


class Server:
    """A file server in its namespace, its folder shared; stop() and start()
    are the server going away and coming back."""

    def __init__(self, network, folder, root):
        self.network = network
        self.folder = Path(folder)
        self.root = Path(root)
        self.namespace = network.namespace(SERVER)
        self.address = network.addresses[SERVER]
        self.process = None

    def command(self):
        raise NotImplementedError

    def start(self):
        log = open(self.root / f"{type(self).__name__}.log", "a")
        command = in_namespace(self.namespace, self.command())
        commands.append(" ".join(map(str, command)))
        self.process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                        start_new_session=True)
        log.close()
        self.wait_listening()

    def wait_listening(self, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if f"{self.address}:{self.port}" in run(in_namespace(self.namespace, ["ss", "-ltnH"])).stdout:
                return
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        raise RuntimeError(f"{type(self).__name__} does not listen; see {self.root}")

    def stop(self):
        end_processes(self.namespace)
        if self.process is not None:
            self.process.wait()
            self.process = None


class Samba(Server):
    port = 445

    def __init__(self, network, folder, root, read_only=False):
        super().__init__(network, folder, root)
        self.state = self.root / "samba"
        for part in ("private", "lock", "state", "cache", "pid", "log"):
            (self.state / part).mkdir(parents=True, exist_ok=True)
        self.read_only = read_only
        self.config = self.state / "smb.conf"
        self.start()

    def write_config(self):
        s = self.state
        self.config.write_text(f"""[global]
  netbios name = MORVANESRV
  server role = standalone server
  interfaces = {self.address}/24
  bind interfaces only = yes
  smb ports = {self.port}
  disable netbios = yes
  map to guest = Bad User
  guest account = root
  private dir = {s}/private
  lock directory = {s}/lock
  state directory = {s}/state
  cache directory = {s}/cache
  pid directory = {s}/pid
  ncalrpc dir = {s}/ncalrpc
  log file = {s}/log/%m.log
  load printers = no
  printcap name = /dev/null
  disable spoolss = yes
[{SHARE}]
  path = {self.folder}
  read only = {"yes" if self.read_only else "no"}
  guest ok = yes
  guest only = yes
  force user = root
""")

    def command(self):
        self.write_config()
        return ["/usr/sbin/smbd", "--foreground", "--no-process-group", "-s", self.config]

    def set_read_only(self, read_only):
        """The share made read-only or writable again: Samba takes a share's
        mode at connection time, so the server is started again."""
        self.read_only = read_only
        self.stop()
        self.start()


class OpenSsh(Server):
    port = 22

    def __init__(self, network, folder, root):
        super().__init__(network, folder, root)
        self.state = self.root / "ssh"
        self.state.mkdir(parents=True, exist_ok=True)
        for key in ("host_key", "client_key"):
            run(["ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-f", self.state / key])
        shutil.copy(self.state / "client_key.pub", self.state / "authorized_keys")
        self.config = self.state / "sshd_config"
        self.config.write_text(f"""ListenAddress {self.address}:{self.port}
HostKey {self.state}/host_key
AuthorizedKeysFile {self.state}/authorized_keys
PermitRootLogin prohibit-password
StrictModes no
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
PidFile none
Subsystem sftp internal-sftp
""")
        Path("/run/sshd").mkdir(exist_ok=True)  # sshd's privilege separation folder
        self.start()

    def command(self):
        return ["/usr/sbin/sshd", "-D", "-e", "-f", self.config]

    def ssh_command(self):
        return (f"ssh -i {self.state}/client_key -o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null "
                f"-o LogLevel=ERROR")


class Mount:
    """One computer's mount of the share, its client in the computer's namespace."""

    def __init__(self, network, server, computer, mountpoint, kind):
        self.mountpoint = Path(mountpoint)
        self.mountpoint.mkdir(parents=True, exist_ok=True)
        self.namespace = network.namespace(computer)
        if kind == "smb":
            home = self.mountpoint.with_name(self.mountpoint.name + "-home")
            (home / ".smb").mkdir(parents=True, exist_ok=True)
            (home / ".smb" / "smb.conf").write_text("[global]\n  client min protocol = SMB2\n")
            config = home / ".smb" / "smbnetfs.conf"
            config.write_text('auth "guest" ""\nsmb_query_browsers false\n')
            config.chmod(0o600)  # smbnetfs reads no password from a file others may read
            run(in_namespace(self.namespace, ["smbnetfs", self.mountpoint, "-o",
                                              f"config={config},use_libsecret=false"]),
                env=dict(os.environ, HOME=str(home)), stdin=subprocess.DEVNULL)
            self.root = self.mountpoint / server.address / SHARE
        else:
            run(in_namespace(self.namespace, ["sshfs", f"root@{server.address}:{server.folder}", self.mountpoint,
                                              "-o", f"ssh_command={server.ssh_command()},{SSHFS_OPTIONS[kind]}"]),
                stdin=subprocess.DEVNULL)
            self.root = self.mountpoint
        self.wait_ready()

    def wait_ready(self, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                os.listdir(self.root)
                return
            except OSError:
                pass
            time.sleep(0.1)
        raise RuntimeError(f"the mount {self.root} shows nothing")

    def close(self):
        # Lazily: a mount whose server is away would hang a plain unmount.
        run(["fusermount3", "-u", "-z", self.mountpoint], check=False)


class Share:
    """A share of a kind (smb, sshfs, sshfs-uncached) of the folder, mounted
    by each computer under root; delays maps a computer to (ms, jitter ms);
    size makes the folder a file system of that size (a share that fills);
    read_only starts a read-only share."""

    def __init__(self, kind, folder, root, computers, delays=None, size=None, read_only=False):
        if kind not in KINDS:
            raise ValueError(f"no share of the kind {kind}; kinds: {', '.join(KINDS)}")
        self.kind = kind
        self.folder = Path(folder)
        self.root = Path(root)
        self.network = self.server = None
        self.mounts = {}
        self.sized = False
        self.root.mkdir(parents=True, exist_ok=True)
        try:
            if size is not None:
                run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", self.folder])
                self.sized = True
            self.network = Network(self.root, [SERVER] + list(computers), delays)
            self.server = (Samba(self.network, self.folder, self.root, read_only) if kind == "smb" else
                           OpenSsh(self.network, self.folder, self.root))
            for computer in computers:
                self.mounts[computer] = Mount(self.network, self.server, computer, self.root / f"mnt-{computer}", kind)
        except BaseException:
            self.close()
            raise

    def path(self, computer):
        """The share as this computer sees it."""
        return self.mounts[computer].root

    def partition(self, computer, cut=True):
        self.network.partition(computer, cut)

    def stop_server(self):
        self.server.stop()

    def start_server(self):
        self.server.start()

    def set_read_only(self, read_only):
        self.server.set_read_only(read_only)

    def filler(self):
        return self.folder / "filler"

    def fill(self):
        """Fills the share's file system (size= only) to its last byte."""
        with open(self.filler(), "ab", buffering=0) as out:
            try:
                while True:
                    out.write(b"\0" * 65536)
            except OSError:
                pass
        with open(self.filler(), "ab", buffering=0) as out:
            try:
                while True:
                    out.write(b"\0")
            except OSError:
                pass

    def unfill(self):
        self.filler().unlink(missing_ok=True)

    def close(self):
        for mount in self.mounts.values():
            mount.close()
        self.mounts = {}
        if self.network is not None:
            self.network.close()
            self.network = None
        if self.sized:
            run(["umount", "-l", self.folder], check=False)
            self.sized = False
