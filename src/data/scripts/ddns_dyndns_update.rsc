#本DDNS脚本更新外网网卡的IP地址,地址变了才用HTTP提交(dyndns2方式)
#服务商的回答不读:keep-result=no 不在路由器上存文件,用不到6.43起才有的 output=user,RouterOS 6.0起都能运行

:local ether "{网卡}"
#DDNS帐号
:local user "{账号}"
#DDNS密码
:local pass "{密码}"
#DDNS域名
:local host "{域名}"
#服务商的更新地址
:local server "{更新地址}"
#以下不需要修改
:local oldip [:resolve $host]
:delay 5s
:local newip [ /ip address get [/ip address find interface=$ether ] address ]
:set newip [:pick $newip 0 [:find $newip "/"]]
:if ($oldip != $newip) do={
/tool fetch url=($server . "\?hostname=" . $host . "&myip=" . $newip) mode=http user=$user password=$pass keep-result=no
:log error ("\BE\C9\B5\C4IP\B5\D8\D6\B7\A3\BA: " .$oldip)
:log error ("\D0\C2\B5\C4IP\B5\D8\D6\B7\A3\BA: " .$newip)}
